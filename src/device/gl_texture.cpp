/*
 * Keeps OpenGL copies of engine textures up to date. The constructor allocates storage and fills
 * it with the texture's pixels or its rasterized drawing, and Bind later sends the changed blocks.
 * Both go through Upload, which writes to whichever texture is bound, so binding comes first.
 */
#include "device/gl_texture.h"

#include <GLES3/gl3.h>

#include "base/assets.h"
#include "device/svg.h"

namespace pluvenna {
namespace {

void Upload(Bitmap block, glm::ivec2 corner, const Sampling& sampling) {
  if (block.pixels.empty()) return;
  for (Pixel& pixel : block.pixels) {
    // Adding 127 rounds to the nearest value: 201 at alpha 128 becomes 101, where plain division
    // would give 100. Opaque pixels need no change.
    if (pixel.a < 255) pixel = Pixel((glm::ivec3(pixel) * int{pixel.a} + 127) / 255, pixel.a);
  }
  glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, block.size.x, block.size.y, GL_RGBA, GL_UNSIGNED_BYTE,
                  block.pixels.data());
  // The smaller levels are derived from level 0 and would go stale after a partial change.
  if (sampling.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
}

Bitmap PixelsOf(const Texture& texture) {
  if (texture.Drawing().empty()) return texture.Pixels();
  return RasterizeSvg(ReadAsset("sprites/" + texture.Drawing() + ".svg"), texture.Size());
}

}  // namespace

GlTexture::GlTexture(const Texture& original) {
  const Sampling& sampling = original.GetSampling();
  const GLint wrap = sampling.repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glBindTexture(GL_TEXTURE_2D, texture);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  sampling.mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, original.Size().x, original.Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               nullptr);
  Upload(PixelsOf(original), {0, 0}, sampling);
}

void GlTexture::Bind(const Texture& original) {
  glBindTexture(GL_TEXTURE_2D, texture);
  for (auto& [block, corner] : original.TakeChanges()) {
    Upload(std::move(block), corner, original.GetSampling());
  }
}

void TextureCache::Bind(const TexturePtr& texture, int unit) {
  const TexturePtr& shown = texture ? texture : white;
  // The unit is selected first, because constructing a GlTexture binds it too and would otherwise
  // disturb another unit.
  glActiveTexture(GL_TEXTURE0 + unit);
  Get(shown).Bind(*shown);
}

}  // namespace pluvenna
