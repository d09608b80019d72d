/*
 * Paste writes into the bitmap and also queues the part that lies inside the texture, for the
 * device to collect.
 */
#include "engine/graphics/texture.h"

#include <glm/common.hpp>
#include <utility>

namespace pluvenna {

Texture::Texture(Bitmap bitmap, Sampling sampling)
    : bitmap(std::move(bitmap)), size(this->bitmap.size), sampling(sampling) {}

Texture::Texture(std::string drawing, glm::ivec2 size, Sampling sampling)
    : drawing(std::move(drawing)), size(size), sampling(sampling) {}

void Texture::Paste(const Bitmap& block, glm::ivec2 corner) {
  bitmap.Paste(block, corner);
  const glm::ivec2 from = glm::max(corner, 0);
  const glm::ivec2 inside = glm::min(corner + block.size, size) - from;
  // A 4 by 4 block pasted at (-1, 2) loses its first column and is queued as 3 by 4 at (0, 2). A
  // block wholly outside queues nothing.
  if (inside.x > 0 && inside.y > 0) changes.push_back({block.Cropped(from - corner, inside), from});
}

std::vector<Texture::Change> Texture::TakeChanges() const { return std::exchange(changes, {}); }

}  // namespace pluvenna
