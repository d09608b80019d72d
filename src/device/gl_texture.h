// Textures on the graphics card. They are stored with their colour multiplied by their alpha, so that
// filtering leaves no dark fringe around a sprite.
#pragma once

#include "device/gl_object.h"
#include "device/upload_cache.h"
#include "engine/graphics/texture.h"

namespace pluvenna {

class GlTexture {
 public:
  explicit GlTexture(const Texture& original);

  // To the active unit, after uploading what has been pasted into `original` since the last time.
  void Bind(const Texture& original);

 private:
  GlObject texture = GlObject::Texture();
};

class TextureCache : public UploadCache<Texture, GlTexture> {
 public:
  // Null is plain white.
  void Bind(const TexturePtr& texture, int unit);

 private:
  TexturePtr white = std::make_shared<Texture>(Bitmap({1, 1}, Pixel(255)));
};

}  // namespace pluvenna
