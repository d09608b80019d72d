/*
 * Hangs a picture inside a pegged frame and returns both widgets, so that a caller can place the
 * frame and fill the picture.
 */
#include "content/windows/photo_frame.h"

#include "world/photo/picture_files.h"

namespace pluvenna {

FramedPicture LargePhotoFrame(Node& parent) {
  constexpr float kBorder = 40;
  const ImageWidget frame = Picture(parent, "photo_wide_1");
  const ImageWidget picture = Picture(frame, "photo_empty").Sized(kPictureSize).AtTop(kBorder);
  picture->cover = true;
  Picture(frame, "peg").Sized({44, 100}).AtTop(-62);
  return {frame, picture};
}

}  // namespace pluvenna
