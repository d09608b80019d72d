// The one texture that holds the interface's letters and sprites, so that they cost one draw call. Each is
// rasterised when it is first shown, at the size it has on screen. Only the graphics device holds the pixels,
// so each device owns an atlas.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <unordered_map>

#include "base/math.h"
#include "engine/graphics/texture.h"

namespace pluvenna {

class GraphicsDevice;
class Sprite;
enum class Font : std::uint8_t;

class Atlas {
 public:
  // Pixels from the texture's upper left. Without a size when there was nothing to draw, or no room.
  struct Slot {
    glm::ivec2 corner{0};
    glm::ivec2 size{0};
    glm::ivec2 bearing{0};  // Of a letter: its upper left from the pen.
  };

  explicit Atlas(int side = 2048);

  const TexturePtr& GetTexture() const { return shared; }

  // Solid white.
  Slot Blank() const { return blank; }
  Slot Letter(Font font, char32_t character, float size, float outline);
  // The sprite must have a name.
  Slot Picture(const Sprite& sprite, glm::ivec2 size, GraphicsDevice& device);

  // Something found no room. Clear makes room, and voids every slot given out.
  bool Overflowed() const { return overflowed; }
  void Clear();

 private:
  struct Shelf {
    int top = 0;
    int height = 0;
    int used = 0;
  };

  Slot Insert(const Bitmap& picture, glm::ivec2 bearing = {0, 0});
  Shelf* ShelfFor(glm::ivec2 size);

  std::shared_ptr<Texture> texture;
  TexturePtr shared;
  std::vector<Shelf> shelves;
  std::unordered_map<std::uint64_t, Slot> letters;
  std::map<std::tuple<std::string, int, int>, Slot, std::less<>> pictures;
  Slot blank;
  bool overflowed = false;
};

}  // namespace pluvenna
