// A picture in memory, as a plain value.
#pragma once

#include <glm/ext/vector_uint4_sized.hpp>
#include <glm/vec2.hpp>
#include <vector>

namespace pluvenna {

// Red, green, blue and alpha. The colour is not multiplied by the alpha.
using Pixel = glm::u8vec4;

// Rows run from the top down, as in picture files.
struct Bitmap {
  Bitmap() = default;
  explicit Bitmap(glm::ivec2 size, Pixel fill = Pixel(0));

  Pixel& At(int x, int y) { return pixels[static_cast<size_t>(y) * size.x + x]; }
  const Pixel& At(int x, int y) const { return pixels[static_cast<size_t>(y) * size.x + x]; }

  // Copies `source` with its upper left corner at `corner`. What falls outside is dropped.
  void Paste(const Bitmap& source, glm::ivec2 corner);

  // The block whose upper left corner is `corner`. What lies outside comes out clear.
  Bitmap Cropped(glm::ivec2 corner, glm::ivec2 blockSize) const;

  // The bilinear blend at `uv`, which runs from (0, 0) at the upper left to (1, 1).
  Pixel Sample(glm::vec2 uv) const;

  bool operator==(const Bitmap&) const = default;

  glm::ivec2 size{0};
  std::vector<Pixel> pixels;
};

}  // namespace pluvenna
