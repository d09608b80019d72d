// The nodes that one player has animated, with their rest poses. It turns a clip and a time into
// transforms. Owned by a ClipPlayer.
#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "base/handle.h"
#include "engine/animation/clip.h"

namespace pluvenna {

class Rig {
 public:
  // With `restoresLeftovers`, whatever a newly bound clip leaves alone goes back to rest.
  explicit Rig(bool restoresLeftovers) : restoresLeftovers(restoresLeftovers) {}

  // Finds the clip's targets below `root`. The clip must live until the next Bind or Release. Its poses
  // are blended with the present one until `fadeSeconds` have passed.
  void Bind(Node& root, const Clip& next, float fadeSeconds);
  void Release();

  // Moves the nodes to where the clip has them at `time`, `elapsed` seconds after the last call.
  void Pose(float time, float elapsed);
  bool IsFading() const { return fadeLeft > 0; }

 private:
  // A transform relative to the rest pose, or the rest pose itself.
  struct Placement {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 scale{1};
  };

  struct Joint {
    Handle<Node> node;
    Placement rest, present, fadeStart;
    // One bit for each Clip::Channel: those whose rest is known, those that the clip has tracks for, and
    // those that a pose writes, which during a fade include the ones going back to rest.
    unsigned measured = 0;
    unsigned keyed = 0;
    unsigned written = 0;
  };

  struct Switch {
    Handle<Node> node;
    bool restsActive;
  };

  static constexpr int kMissing = -1;

  int FindJoint(Node& root, const std::string& name);
  Node* NodeOf(int joint) const { return joint == kMissing ? nullptr : joints[joint].node.Get(); }
  void Claim(Joint& joint, Clip::Channel channel);
  void BindSwitches(Node& root, const Clip& next);
  void RewindCustomTracks();
  void PoseTransforms(float time);
  void PoseOthers(float time);
  static void Write(const Joint& joint);

  const bool restoresLeftovers;
  const Clip* clip = nullptr;
  std::vector<Joint> joints;
  std::unordered_map<std::string, int> jointByName;
  // One entry for each of the clip's tracks of that kind.
  std::vector<int> transformJoints, customJoints;
  std::vector<Switch> switches;
  float fadeLength = 0;
  float fadeLeft = 0;
};

}  // namespace pluvenna
