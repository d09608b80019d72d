// What the engine can ask of whatever draws it. The application owns the implementation; a game that runs
// without one has no Instance and makes no pictures.
#pragma once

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

 protected:
  ~GraphicsDevice() = default;
};

}  // namespace pluvenna
