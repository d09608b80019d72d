/*
 * Gives a picture a dark rim by letting each pixel that is not fully opaque borrow from the most
 * opaque of twelve samples 3 pixels away, then laying its own colour over the darkened loan.
 */
#include "content/kit/icon_outline.h"

#include <array>

#include "base/math.h"

namespace pluvenna {

Bitmap Outlined(const Bitmap& picture) {
  constexpr int kDirections = 12;
  constexpr float kWidth = 3;
  constexpr Vec3 kDarkening{0.56f, 0.42f, 0.42f};
  std::array<glm::ivec2, kDirections> offsets;
  for (int i = 0; i < kDirections; ++i) {
    offsets[i] = glm::round(Euler(0, 0, 360.0f * i / kDirections) * kUp * kWidth);
  }

  // Samples are read from the untouched picture; reading the copy would let the rim spread from
  // itself.
  Bitmap outlined = picture;
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      const Pixel own = picture.At(x, y);
      if (own.a == 255) continue;
      Pixel nearby = own;
      for (glm::ivec2 offset : offsets) {
        const glm::ivec2 at = glm::clamp(glm::ivec2(x, y) + offset, glm::ivec2(0), picture.size - 1);
        if (picture.At(at.x, at.y).a > nearby.a) nearby = picture.At(at.x, at.y);
      }
      outlined.At(x, y) = Pixel(Lerp(Vec3(nearby) * kDarkening, Vec3(own), own.a / 255.0f), nearby.a);
    }
  }
  return outlined;
}

}  // namespace pluvenna
