// The graphics device: draws the main camera's world with the interface on top. It is the
// GraphicsDevice::Instance for as long as it lives, and there is one at a time.
#pragma once

#include <memory>
#include <queue>

#include "device/smoothing_governor.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/quad_batch.h"

namespace pluvenna {

class Atlas;
class GlSurface;
class Window;

class Display final : public GraphicsDevice {
 public:
  // Shows its frames in `window`, which outlives it.
  explicit Display(Window& window);

  // Needs no window. It makes no context until the first picture is asked for, so a run without pictures
  // works without OpenGL.
  explicit Display(glm::ivec2 screenSize);

  ~Display();

  // Draws the present frame, and shows it if there is a window.
  void DrawFrame();

  // Draws the present frame and returns it.
  Bitmap Screenshot();

  // Of the last frame, the interface included.
  DrawStatistics Statistics() const;

  // How many meshes and textures are held on the graphics card.
  std::size_t UploadCount() const;

  Bitmap Render(const DrawList& list, glm::ivec2 size) override;
  Bitmap RasterizeSvg(std::string_view svg, glm::ivec2 size) override;
  glm::ivec2 ScreenSize() const override;
  void Anticipate(Chore chore) override;

 private:
  struct Resources;

  Resources& GetResources();
  void CollectFrame();
  void DoChore();
  void PaintFrame();

  Window* window = nullptr;
  glm::ivec2 offscreenSize{0};
  std::unique_ptr<GlSurface> offscreenSurface;
  std::unique_ptr<Resources> resources;
  std::unique_ptr<Atlas> atlas;
  std::queue<Chore> chores;
  SmoothingGovernor smoothing;
  DrawList world;
  QuadBatch interface;
};

}  // namespace pluvenna
