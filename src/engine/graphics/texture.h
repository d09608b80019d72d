// A bitmap that can be drawn with. Shared through std::shared_ptr: the device uploads it when it is first
// drawn and frees its copy once the last owner has let go.
//
// Texture coordinates run from (0, 0) at the bitmap's upper left to (1, 1).
#pragma once

#include <memory>
#include <string>

#include "base/bitmap.h"

namespace pluvenna {

struct Sampling {
  bool repeat = false;   // Tiles instead of stretching its edges.
  bool mipmaps = false;  // Stays smooth when drawn at less than half its size; makes Paste costly.
};

class Texture {
 public:
  // The pixels from `from` up to, and not including, `to`.
  struct Area {
    glm::ivec2 from{0};
    glm::ivec2 to{0};

    bool Empty() const { return to.x <= from.x || to.y <= from.y; }
  };

  explicit Texture(Bitmap bitmap, Sampling sampling = {});

  // The drawing assets/sprites/NAME.svg, which the device rasterises at `size` when it is first drawn.
  Texture(std::string drawing, glm::ivec2 size, Sampling sampling = {.mipmaps = true});

  glm::ivec2 Size() const { return size; }
  const Sampling& GetSampling() const { return sampling; }

  // Empty for a drawing.
  const Bitmap& Pixels() const { return bitmap; }

  // Empty for a bitmap.
  const std::string& Drawing() const { return drawing; }

  // Replaces a block of a bitmap's pixels. Only what changed is uploaded again.
  void Paste(const Bitmap& block, glm::ivec2 corner);

  // For the device: the area that was pasted into since the last call.
  Area TakeChanges() const;

 private:
  Bitmap bitmap;
  std::string drawing;
  glm::ivec2 size;
  Sampling sampling;
  mutable Area changes;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace pluvenna
