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
  const Area pasted{glm::max(corner, 0), glm::min(corner + block.size, bitmap.size)};
  if (pasted.Empty()) return;
  changes =
      changes.Empty() ? pasted : Area{glm::min(changes.from, pasted.from), glm::max(changes.to, pasted.to)};
}

Texture::Area Texture::TakeChanges() const { return std::exchange(changes, {}); }

}  // namespace pluvenna
