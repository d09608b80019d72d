// A ride in the making: its parts, its seats and its motion. It is modelled on level ground about the origin,
// with its front towards -z, and knows nothing of the island or its rules.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "content/kit/kit.h"
#include "engine/animation/animator.h"
#include "engine/scene/node.h"

namespace pluvenna {

// How hard a ride's engine is working at each second of one clip: warming up, running or slowing down.
struct Drive {
  enum class Stage { Starting, Running, Stopping };

  // From 0 at rest to 1 at full tilt.
  float Strength(float time) const;
  // Swings between minus and plus Strength, `beats` times a period. `lag` is a share of one swing.
  float Wave(float time, float beats = 1, float lag = 0) const;
  // Degrees turned by a wheel that makes one lap a period at full tilt. Every clip ends on a whole lap.
  float Turned(float time) const;

  Stage stage;
  float period;
  float length;
};

class RideModel {
 public:
  explicit RideModel(Node& root);

  Node& Root() const { return root; }

  // A part that clips can move by its name. The shape is modelled about the pivot.
  Node& Add(Node& parent, std::string name, Vec3 pivot, const Shape& shape);
  // What stands still, on a mat whose top is kMatHeight up.
  void AddBase(const Shape& shape, Vec2 matRadius, Color matColor);
  // The rider's underside rests at `position`. Seats are boarded where they stand at rest.
  void AddSeat(Node& parent, Vec3 position, float yaw);

  // The two forms of motion. The first repeats one clip that begins and ends at rest, and returns it for its
  // tracks. In the second, `write` gives the same tracks to a start, a running and a stopping clip.
  Clip& Repeat(float seconds, int times);
  void Run(float period, int periods, const std::function<void(Clip&, Drive)>& write);

  // A looping clip for trimmings, which plays whether or not anybody rides.
  Clip& Trimmings(float seconds);

  static constexpr float kMatHeight = 0.08f;

  std::vector<Node*> meshes;
  std::vector<Node*> seats;
  std::shared_ptr<AnimatorController> motion = std::make_shared<AnimatorController>();
  // Cycles after the first.
  int playCount = 0;

 private:
  Node& root;
};

// The events that end the clips.
namespace ride_event {

inline constexpr const char* kPlayEnd = "PlayEnd";
inline constexpr const char* kPlayingEnd = "PlayingEnd";
inline constexpr const char* kEnd = "End";

}  // namespace ride_event

}  // namespace pluvenna
