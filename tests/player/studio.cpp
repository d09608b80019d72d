/*
 * Aims a camera, steps the engine in fixed frames and writes the display's picture to a file.
 */
#include "player/studio.h"

#include <fstream>

#include "base/png.h"

namespace pluvenna {
namespace {

constexpr float kFramesPerSecond = 60;
constexpr float kPlayerDistance = 44;
constexpr Vec3 kOpeningPosition{1, 15, -50.8f};
constexpr float kOpeningPitch = 20;

}  // namespace

Studio::Studio(glm::ivec2 size)
    : display(size), camera(&engine.Persistent().AddChild("StudioCamera", kOpeningPosition).Add<Camera>()) {
  camera->GetNode().SetRotation(Euler(kOpeningPitch, 0, 0));
}

void Studio::Aim(Vec3 target, float height, float pitch, float yaw) {
  const Quat rotation = Euler(pitch, yaw, 0);
  // Backs off along the view direction, which keeps the target centred at every angle.
  camera->GetNode().SetRotation(rotation).SetPosition(target - rotation * kForward * kPlayerDistance);
  // Half the height over the distance is the tangent of half the angle: a height of 3 gives about
  // 3.9 degrees.
  camera->fieldOfView = 2 * Degrees(std::atan(height / 2 / kPlayerDistance));
}

void Studio::Run(float seconds) {
  const long frames = std::max(std::lround(seconds * kFramesPerSecond), 1L);
  for (long frame = 0; frame < frames; ++frame) engine.Step(1 / kFramesPerSecond);
}

DrawStatistics Studio::Save(const std::filesystem::path& file) {
  std::ofstream out;
  // Set before open, so that a file that cannot be opened throws.
  out.exceptions(std::ios::failbit | std::ios::badbit);
  out.open(file, std::ios::binary);
  out << EncodePng(Picture());
  return display.Statistics();
}

}  // namespace pluvenna
