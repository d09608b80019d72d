/*
 * Looks pictures up by two keys and turns bitmaps into mipmapped sprites. Reduce hands its sprite
 * back without storing it, so filling `mSprite` is the caller's step. FindFullSize starts from
 * Find and turns to the file only for a slot that already has a picture and a file name that
 * parses.
 */
#include "screens/album/collection_sprite_manager.h"

#include <glm/ext/vector_uint4_sized.hpp>

#include "base/png.h"
#include "engine/graphics/texture.h"
#include "world/photo/picture_files.h"

namespace pluvenna {
namespace {

// A small window shows a picture at less than half of either size.
Sprite SpriteOf(Bitmap picture) {
  return Sprite(std::make_shared<Texture>(std::move(picture), Sampling{.mipmaps = true}));
}

// Each pixel is the mean of four.
Bitmap Halved(const Bitmap& picture) {
  // An odd last column or row is dropped: 5 by 3 becomes 2 by 1.
  Bitmap half(picture.size / 2);
  for (int y = 0; y < half.size.y; ++y) {
    for (int x = 0; x < half.size.x; ++x) {
      const auto at = [&](int right, int down) {
        // Widened to 16 bits so that the sum fits before the division: four times 255 is 1020.
        return glm::u16vec4(picture.At(2 * x + right, 2 * y + down));
      };
      half.At(x, y) = Pixel((at(0, 0) + at(1, 0) + at(0, 1) + at(1, 1)) / std::uint16_t{4});
    }
  }
  return half;
}

}  // namespace

void CollectionSpriteManager::Awake() {
  if (ClaimInstance()) GetNode().KeepAcrossScenes();
}

Sprite CollectionSpriteManager::Find(std::string_view slimeKey, std::string_view slotKey) const {
  const Table<Sprite>* const slots = mSprite.Find(slimeKey);
  const Sprite* const picture = slots ? slots->Find(slotKey) : nullptr;
  return picture ? *picture : Sprite();
}

Sprite CollectionSpriteManager::FindFullSize(std::string_view slimeKey, std::string_view slotKey,
                                             std::string_view fileName) const {
  const Sprite kept = Find(slimeKey, slotKey);
  const std::optional<PictureName> name = PictureName::Parse(fileName);
  std::optional<Bitmap> whole = kept && name ? DecodePng(ReadLocalPicture(*name).value_or("")) : std::nullopt;
  return whole ? SpriteOf(std::move(*whole)) : kept;
}

Sprite CollectionSpriteManager::Reduce(const Bitmap& picture) {
  // A side of 1 would halve to 0 and leave no pixels, so such a picture keeps its size.
  const bool canBeHalved = picture.size.x > 1 && picture.size.y > 1;
  return SpriteOf(canBeHalved ? Halved(picture) : picture);
}

}  // namespace pluvenna
