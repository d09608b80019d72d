// What the engine can ask of whatever draws it. The application owns the implementation; a game that runs
// without one has no Instance and makes no pictures.
#pragma once

#include <functional>
#include <string_view>

#include "base/bitmap.h"

namespace pluvenna {

class DrawList;

class GraphicsDevice {
 public:
  static inline GraphicsDevice* Instance = nullptr;

  // Draws `list` off screen, anti-aliased. A clear background stays clear.
  virtual Bitmap Render(const DrawList& list, glm::ivec2 size) = 0;

  // Stretches the drawing to exactly `size`. Throws a UserError when the text is not an SVG drawing.
  virtual Bitmap RasterizeSvg(std::string_view svg, glm::ivec2 size) = 0;

  // The size in pixels at which the canvas is shown.
  virtual glm::ivec2 ScreenSize() const = 0;

  // Takes work that some later picture would otherwise have to wait for. A device that shows a stream of
  // frames does one chore with each, and hands it that frame's picture; any other drops it.
  using Chore = std::function<void(DrawList&)>;
  virtual void Anticipate(Chore) {}

 protected:
  ~GraphicsDevice() = default;
};

}  // namespace pluvenna
