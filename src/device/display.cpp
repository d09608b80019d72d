/*
 * Makes each picture in two stages: the world and the interface are first collected into lists,
 * then painted, with the interface on top. DrawFrame fits one waiting chore in between and
 * presents the result, while Screenshot reads it back instead. Painter, target and, without a
 * window, the OpenGL surface are made on first use.
 */
#include "device/display.h"

#include <optional>

#include "device/gl_painter.h"
#include "device/render_target.h"
#include "device/svg.h"
#include "device/window.h"
#include "engine/graphics/camera.h"
#include "engine/input/screen.h"
#include "engine/ui/atlas.h"
#include "engine/ui/draw.h"

namespace pluvenna {
namespace {

void PaintWorld(GlPainter& painter, const RenderTarget& target, const DrawList& list) {
  target.BeginWorld(list.GetView().background);
  painter.DrawWorld(list, target.Antialiased());
  target.EndWorld();
}

}  // namespace

struct Display::Resources {
  GlPainter painter;
  std::optional<RenderTarget> screen;
};

Display::Display(Window& window) : window(&window), atlas(std::make_unique<Atlas>()) { Instance = this; }

Display::Display(glm::ivec2 screenSize) : offscreenSize(screenSize), atlas(std::make_unique<Atlas>()) {
  Instance = this;
}

// Members are destroyed in reverse order, so the resources go while the offscreen surface still
// exists.
Display::~Display() { Instance = nullptr; }

void Display::DrawFrame() {
  CollectFrame();
  DoChore();
  // The timing leaves out the chore and ShowBackBuffer, so that smoothing is judged by the
  // painting and presenting alone.
  const auto began = std::chrono::steady_clock::now();
  PaintFrame();
  if (!window) return;
  resources->screen->Present(Letterbox(window->PixelSize()).origin);
  smoothing.Observe(std::chrono::steady_clock::now() - began);
  window->ShowBackBuffer();
}

Bitmap Display::Screenshot() {
  CollectFrame();
  PaintFrame();
  return resources->screen->Read();
}

void Display::CollectFrame() {
  const Vec2 size = ScreenSize();
  // This may call Render for an icon, so it comes before anything is painted.
  interface.Clear();
  DrawInterface(interface, *atlas, size.x / kCanvasWidth, *this);
  if (const Camera* camera = Camera::Main()) {
    camera->Collect(world, size.x / size.y);
  } else {
    world.Begin({.background = Lighting().fogColor});
  }
}

void Display::Anticipate(Chore chore) {
  // Without a window the chore is dropped, so nothing may depend on its being run.
  if (window) chores.push(std::move(chore));
}

void Display::DoChore() {
  if (chores.empty()) return;
  // The chore stays at the front while it runs. If it queues another, that one goes behind it and
  // pop still removes the right one.
  chores.front()(world);
  chores.pop();
}

void Display::PaintFrame() {
  auto& [painter, screen] = GetResources();
  const glm::ivec2 size = ScreenSize();
  // Made anew when the size changes or the affordable smoothing does.
  if (!screen || !screen->Is(size, smoothing.Affordable())) screen.emplace(size, smoothing.Affordable());
  PaintWorld(painter, *screen, world);
  painter.DrawQuads(interface);
  painter.DropOrphans();
}

DrawStatistics Display::Statistics() const {
  DrawStatistics statistics = world.Statistics();
  statistics.drawCalls += static_cast<int>(interface.runs.size());
  // A quad is two triangles and a run is one draw call: 10 quads in 2 runs add 20 and 2.
  statistics.triangles += 2 * interface.quads.size();
  return statistics;
}

std::size_t Display::UploadCount() const { return resources ? resources->painter.UploadCount() : 0; }

Bitmap Display::Render(const DrawList& list, glm::ivec2 size) {
  // Comes before the target, because without a window this call provides the OpenGL context.
  GlPainter& painter = GetResources().painter;
  const RenderTarget target(size, /*antialiased=*/true);
  PaintWorld(painter, target, list);
  return target.Read();
}

Bitmap Display::RasterizeSvg(std::string_view svg, glm::ivec2 size) {
  return pluvenna::RasterizeSvg(svg, size);
}

glm::ivec2 Display::ScreenSize() const {
  return window ? Letterbox(window->PixelSize()).size : offscreenSize;
}

Display::Resources& Display::GetResources() {
  // The surface has to exist before the painter, which is part of the resources.
  if (!window && !offscreenSurface) {
    offscreenSurface = std::make_unique<GlSurface>(GlSurface::Kind::Offscreen);
  }
  if (!resources) resources = std::make_unique<Resources>();
  return *resources;
}

}  // namespace pluvenna
