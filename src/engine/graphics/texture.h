// A bitmap that can be drawn with. Shared through std::shared_ptr: the device uploads it when it is first
// drawn and frees its copy once the last owner has let go.
//
// Texture coordinates run from (0, 0) at the bitmap's upper left to (1, 1).
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "base/bitmap.h"

namespace pluvenna {

struct Sampling {
  bool repeat = false;   // Tiles instead of stretching its edges.
  bool mipmaps = false;  // Stays smooth when drawn at less than half its size; makes Paste costly.
};

class Texture {
 public:
  // A block of pixels, and where its upper left corner goes.
  struct Change {
    Bitmap block;
    glm::ivec2 corner{0};
  };

  explicit Texture(Bitmap bitmap, Sampling sampling = {});

  // The drawing assets/sprites/NAME.svg, which the device rasterises at `size` when it is first drawn.
  Texture(std::string drawing, glm::ivec2 size, Sampling sampling = {.mipmaps = true});

  // A sheet that only the device keeps. It holds nothing worth showing but what is pasted into it.
  explicit Texture(glm::ivec2 size) : size(size) {}

  glm::ivec2 Size() const { return size; }
  const Sampling& GetSampling() const { return sampling; }

  // Empty for a drawing and for a sheet.
  const Bitmap& Pixels() const { return bitmap; }

  // Empty unless it is a drawing.
  const std::string& Drawing() const { return drawing; }

  // Replaces a block of a bitmap's or a sheet's pixels. Only what changed is uploaded again.
  void Paste(const Bitmap& block, glm::ivec2 corner);

  // For the device: what was pasted since the last call, in order.
  std::vector<Change> TakeChanges() const;

 private:
  Bitmap bitmap;
  std::string drawing;
  glm::ivec2 size;
  Sampling sampling;
  mutable std::vector<Change> changes;
};

using TexturePtr = std::shared_ptr<const Texture>;

}  // namespace pluvenna
