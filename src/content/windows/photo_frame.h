// The frame in which a photo-book picture is shown at its full size.
#pragma once

#include "content/ui/elements.h"

namespace pluvenna {

struct FramedPicture {
  ImageWidget frame;
  ImageWidget picture;
};

// With a peg on its upper edge, and the empty picture in it.
FramedPicture LargePhotoFrame(Node& parent);

}  // namespace pluvenna
