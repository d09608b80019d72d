#include "engine/ui/atlas.h"

#include "engine/graphics/graphics_device.h"
#include "engine/ui/font.h"
#include "engine/ui/sprite.h"

namespace pluvenna {
namespace {

// Shelf heights are multiples of this, so that pictures of nearly one height share a shelf.
constexpr int kShelfStep = 8;
// Letter sizes are told apart to this fraction of a pixel.
constexpr float kSizeSteps = 16;

// The picture with its edge pixels repeated once, so that filtering never reads a neighbour in the atlas.
Bitmap WithGutter(const Bitmap& picture) {
  Bitmap padded(picture.size + 2);
  for (int y = 0; y < padded.size.y; ++y) {
    for (int x = 0; x < padded.size.x; ++x) {
      padded.At(x, y) =
          picture.At(std::clamp(x - 1, 0, picture.size.x - 1), std::clamp(y - 1, 0, picture.size.y - 1));
    }
  }
  return padded;
}

// Averages what each new pixel covers, weighted by alpha so that clear pixels do not darken an edge.
Bitmap Resized(const Bitmap& source, glm::ivec2 size) {
  const glm::ivec2 taps = (source.size + size - 1) / size;
  Bitmap resized(size);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      Vec4 sum{};
      for (int tap = 0; tap < taps.x * taps.y; ++tap) {
        const Vec2 within = (Vec2(tap % taps.x, tap / taps.x) + 0.5f) / Vec2(taps);
        const Vec4 sample = source.Sample((Vec2(x, y) + within) / Vec2(size));
        sum += Vec4(Vec3(sample) * sample.a, sample.a);
      }
      if (sum.a > 0) resized.At(x, y) = glm::round(Vec4(Vec3(sum) / sum.a, sum.a / (taps.x * taps.y)));
    }
  }
  return resized;
}

}  // namespace

Atlas::Atlas(int side) : texture(std::make_shared<Texture>(glm::ivec2(side))), shared(texture) { Clear(); }

void Atlas::Clear() {
  shelves.clear();
  letters.clear();
  pictures.clear();
  overflowed = false;
  blank = Insert(Bitmap({1, 1}, Pixel(255)));
}

Atlas::Slot Atlas::Letter(Font font, char32_t character, float size, float outline) {
  const std::uint64_t sizeKey = std::lround(size * kSizeSteps);
  const std::uint64_t outlineKey = std::lround(outline * kSizeSteps);
  const std::uint64_t key =
      sizeKey << 48 | outlineKey << 32 | static_cast<std::uint64_t>(font) << 24 | character;
  if (const auto known = letters.find(key); known != letters.end()) return known->second;

  const GlyphPicture glyph = RasterizeGlyph(font, character, sizeKey / kSizeSteps, outlineKey / kSizeSteps);
  // A clear margin keeps the edges smooth when the letter is turned or scaled.
  Bitmap margined(glyph.bitmap.size + 2, Pixel(255, 255, 255, 0));
  margined.Paste(glyph.bitmap, {1, 1});
  return letters[key] = Insert(margined, glyph.corner + glm::ivec2(-1, 1));
}

Atlas::Slot Atlas::Picture(const Sprite& sprite, glm::ivec2 size, GraphicsDevice& device) {
  const std::tuple key{sprite.Name(), size.x, size.y};
  if (const auto known = pictures.find(key); known != pictures.end()) return known->second;
  const TexturePtr pixels = sprite.Pixels();
  const Slot slot =
      Insert(pixels ? Resized(pixels->Pixels(), size) : device.RasterizeSvg(sprite.Svg(), size));
  pictures.emplace(key, slot);
  return slot;
}

Atlas::Slot Atlas::Insert(const Bitmap& picture, glm::ivec2 bearing) {
  const Bitmap padded = WithGutter(picture);
  Shelf* shelf = ShelfFor(padded.size);
  if (!shelf) {
    overflowed = true;
    return {};
  }
  const glm::ivec2 corner{shelf->used, shelf->top};
  shelf->used += padded.size.x;
  texture->Paste(padded, corner);
  return {corner + 1, picture.size, bearing};
}

Atlas::Shelf* Atlas::ShelfFor(glm::ivec2 size) {
  const glm::ivec2 room = texture->Size();
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : shelves) {
    const bool snug = shelf.height >= height && shelf.height <= height + height / 4;
    if (snug && shelf.used + size.x <= room.x) return &shelf;
  }
  const int top = shelves.empty() ? 0 : shelves.back().top + shelves.back().height;
  if (top + height > room.y || size.x > room.x) return nullptr;
  return &shelves.emplace_back(Shelf{top, height});
}

}  // namespace pluvenna
