// A piece of animation: tracks that move nodes, and events at fixed moments. It reads like this:
//
//   Clip("Hop", 0.6f).Loop()
//       .Move("body", {{0, {0, 0, 0}}, {0.3f, {0, 0.5f, 0}, Ease::Out}, {0.6f, {0, 0, 0}, Ease::In}})
//       .Turn("leaf", [](float t) { return Vec3{0, 0, 10 * std::sin(t * 20)}; })
//       .Event(0.6f, "Landed");
//
// A track names its target: a descendant of the node that plays the clip, at any depth, or "" for that
// node itself. A track whose target is missing does nothing, so one clip serves any number of models.
// Transform tracks work on top of the rest pose, which is how a node stood when its player first
// animated it, and several tracks on one target add up. Times are in seconds.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "base/color.h"
#include "base/math.h"
#include "engine/animation/curve.h"

namespace pluvenna {

class Node;

struct Clip {
  enum class Channel { Position, Rotation, Scale };

  struct TransformTrack {
    std::string target;
    Channel channel;
    Curve<Vec3> curve;
  };

  struct ActiveTrack {
    std::string target;
    std::vector<Key<bool>> keys;
  };

  struct CustomTrack {
    std::string target;
    std::function<void(Node&, float time)> apply;
  };

  struct Cue {
    float time;
    std::string name;
    int value;
  };

  Clip(std::string name, float length);

  Clip& Loop();

  // An offset from the rest position, in the parent's space.
  Clip& Move(std::string target, Curve<Vec3> offset);
  // Euler degrees about the node's own axes. Angles are not wrapped, so 0 to 720 turns twice.
  Clip& Turn(std::string target, Curve<Vec3> degrees);
  // Factors of the rest scale.
  Clip& Scale(std::string target, Curve<Vec3> factors);
  // One factor for all three axes.
  Clip& Grow(std::string target, Curve<float> factor);
  // Switches the target on and off.
  Clip& Show(std::string target, std::vector<Key<bool>> keys);

  // Anything else: `apply` receives the target and the curve's value in every frame of the clip. These
  // tracks are not cross-faded; an animator that leaves the clip winds them back to their first value.
  Clip& Float(std::string target, Curve<float> curve, std::function<void(Node&, float)> apply);
  Clip& Tint(std::string target, std::vector<Key<Color>> keys, std::function<void(Node&, Color)> apply);

  // Raises the event `name` on the player when the clip passes `time`.
  Clip& Event(float time, std::string name, int value = 0);
  Clip& EventAtEnd(std::string name, int value = 0);

  std::string name;
  float length;
  bool loop = false;
  std::vector<TransformTrack> transformTracks;
  std::vector<ActiveTrack> activeTracks;
  std::vector<CustomTrack> customTracks;
  // In order of time.
  std::vector<Cue> cues;
};

}  // namespace pluvenna
