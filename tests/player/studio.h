// A bare engine with a camera and an offscreen display, for looking at content without the game around it.
//
//   Studio studio;
//   BuildSomething(studio.Scene());
//   studio.Aim({0, 0.5f, 0}, 3);
//   studio.Run(1.5f);
//   studio.Save("something.png");
#pragma once

#include <filesystem>

#include "device/display.h"
#include "engine/graphics/camera.h"
#include "engine/scene/engine.h"

namespace pluvenna {

class Studio {
 public:
  // The interface fits a size of the canvas's shape only.
  explicit Studio(glm::ivec2 size = {540, 960});

  Node& Scene() { return engine.Scene(); }

  // It starts at the island's opening shot. A camera that the content enables later takes its place.
  Camera& GetCamera() { return *camera; }

  // Looks at `target` from the player's distance, zoomed so that the picture is `height` units high there.
  void Aim(Vec3 target, float height, float pitch = 20, float yaw = 0);

  // Steps the engine sixty times a second, and at least once.
  void Run(float seconds);

  Bitmap Picture() { return display.Screenshot(); }

  // Writes Picture() as a PNG, and returns what it took to draw.
  DrawStatistics Save(const std::filesystem::path& file);

 private:
  Display display;
  Engine engine;
  Camera* camera;
};

}  // namespace pluvenna
