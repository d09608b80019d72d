/*
 * Holds a picture in two framebuffers: `sampled`, with depth and optional multisampling, and
 * `flat`, with colour alone. BeginWorld clears and binds the first, EndWorld resolves it into the
 * second and leaves that bound for drawing on top. Read and Present take their pixels from `flat`,
 * so the world shows up there only after EndWorld. Colours are stored multiplied by their alpha
 * until Read divides it out.
 */
#include "device/render_target.h"

#include <GLES3/gl3.h>
#include <fmt/format.h>

#include "base/user_error.h"

namespace pluvenna {
namespace {

// OpenGL ES 3.0 promises at least this many.
constexpr int kSamples = 4;

// The bars beside the picture in a window of another shape.
constexpr Color kSurround = Color::Hex(0x3A2E26);

// Works on the framebuffer that is bound, so the caller binds it first. With 0 samples the storage
// is single-sampled.
void Attach(GLuint buffer, GLenum attachment, GLenum format, int samples, glm::ivec2 size) {
  glBindRenderbuffer(GL_RENDERBUFFER, buffer);
  glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples, format, size.x, size.y);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, buffer);
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    throw UserError(
        fmt::format("The graphics driver cannot draw {}x{} pixels; use a smaller window.", size.x, size.y));
  }
}

void Clear(Color color, GLbitfield buffers) {
  glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
  glClear(buffers);
}

// Blending and averaging leave colours multiplied by their alpha.
Pixel Straightened(Pixel pixel) {
  if (pixel.a == 0 || pixel.a == 255) return pixel;
  // Half the alpha is added to round: 64 at alpha 128 becomes 16384 / 128 = 128. The cap matters
  // when a colour exceeds its alpha: 130 at alpha 128 would give 259, which does not fit a byte.
  return {glm::min((glm::ivec3(pixel) * 255 + pixel.a / 2) / int{pixel.a}, 255), pixel.a};
}

}  // namespace

RenderTarget::RenderTarget(glm::ivec2 size, bool antialiased) : size(size), antialiased(antialiased) {
  const int samples = antialiased ? kSamples : 0;
  glBindFramebuffer(GL_FRAMEBUFFER, sampled);
  Attach(sampledColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, samples, size);
  Attach(sampledDepth, GL_DEPTH_ATTACHMENT, GL_DEPTH_COMPONENT24, samples, size);
  glBindFramebuffer(GL_FRAMEBUFFER, flat);
  Attach(flatColor, GL_COLOR_ATTACHMENT0, GL_RGBA8, 0, size);
}

void RenderTarget::BeginWorld(Color background) const {
  glBindFramebuffer(GL_FRAMEBUFFER, sampled);
  glViewport(0, 0, size.x, size.y);
  // glClear obeys the depth mask, and a blended draw call leaves it off; without this the old
  // depths would survive.
  glDepthMask(GL_TRUE);
  Clear(background, GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void RenderTarget::EndWorld() const {
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, flat);
  // BeginWorld left `sampled` bound for reading. A multisampled blit needs equal source and
  // destination rectangles, hence the zero origin.
  CopyPixels({0, 0});
  glBindFramebuffer(GL_FRAMEBUFFER, flat);
}

Bitmap RenderTarget::Read() const {
  Bitmap bitmap(size);
  glBindFramebuffer(GL_FRAMEBUFFER, flat);
  glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
  // OpenGL delivers the bottom row first, so rows are swapped in pairs; with a height of 5, row 2
  // stays in place.
  for (int y = 0; y < size.y / 2; ++y) {
    std::swap_ranges(&bitmap.At(0, y), &bitmap.At(0, y) + size.x, &bitmap.At(0, size.y - 1 - y));
  }
  std::ranges::transform(bitmap.pixels, bitmap.pixels.begin(), Straightened);
  return bitmap;
}

void RenderTarget::Present(glm::ivec2 origin) const {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, flat);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
  // Clearing ignores the viewport, so the whole window is covered, including the bars that the
  // copy leaves free.
  Clear(kSurround, GL_COLOR_BUFFER_BIT);
  CopyPixels(origin);
}

void RenderTarget::CopyPixels(glm::ivec2 origin) const {
  const glm::ivec2 end = origin + size;
  glBlitFramebuffer(0, 0, size.x, size.y, origin.x, origin.y, end.x, end.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

}  // namespace pluvenna
