// A picture being made on the graphics card.
#pragma once

#include "base/bitmap.h"
#include "base/color.h"
#include "device/gl_object.h"

namespace pluvenna {

class RenderTarget {
 public:
  RenderTarget(glm::ivec2 size, bool antialiased);

  bool Antialiased() const { return antialiased; }
  bool Is(glm::ivec2 wantedSize, bool wantedAntialiased) const {
    return size == wantedSize && antialiased == wantedAntialiased;
  }

  // Clears the picture. What follows is drawn with a depth buffer, and anti-aliased if the target is.
  void BeginWorld(Color background) const;

  // Averages the samples. What follows is drawn flat on top, at a fraction of the cost.
  void EndWorld() const;

  Bitmap Read() const;

  // Copies the picture into the window's back buffer, with its lower left corner at `origin`.
  void Present(glm::ivec2 origin) const;

 private:
  void CopyPixels(glm::ivec2 origin) const;

  glm::ivec2 size;
  bool antialiased;
  GlObject sampledColor = GlObject::Renderbuffer();
  GlObject sampledDepth = GlObject::Renderbuffer();
  GlObject flatColor = GlObject::Renderbuffer();
  GlObject sampled = GlObject::Framebuffer();
  GlObject flat = GlObject::Framebuffer();
};

}  // namespace pluvenna
