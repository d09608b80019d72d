/*
 * Resolves a clip's target names to joints in Bind, so that each Pose works by index. Transforms
 * are kept relative to a rest pose, which lets a fade blend two clips without knowing either.
 * Joints outlive the clips, and with them the rest poses; the lists of track joints and switches
 * are rebuilt for each clip and run parallel to its tracks, so a missing target still takes up an
 * entry.
 */
#include "engine/animation/rig.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace pluvenna {
namespace {

constexpr unsigned Bit(Clip::Channel channel) { return 1u << static_cast<unsigned>(channel); }

// The search goes level by level, so that a model's own parts come before those of anything riding on it.
Node* NearestNamed(Node& root, const std::string& name) {
  if (name.empty()) return &root;
  std::vector<Node*> queue{&root};
  // Counts by index because the queue grows inside the loop, which would invalidate iterators.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    for (const auto& child : queue[i]->Children()) {
      if (child->name == name) return child.get();
      queue.push_back(child.get());
    }
  }
  return nullptr;
}

bool ActiveAt(const std::vector<Key<bool>>& keys, float time) {
  // The first value also holds before the first key. The list must not be empty.
  bool active = keys.front().value;
  for (const Key<bool>& key : keys) {
    if (key.time <= time) active = key.value;
  }
  return active;
}

}  // namespace

void Rig::Bind(Node& root, const Clip& next, float fadeSeconds) {
  // Comes first, while `clip` and `customJoints` still describe the old clip.
  RewindCustomTracks();
  for (Joint& joint : joints) {
    // The present pose may itself be half-way through a fade, so interrupting one starts from what
    // is on screen and does not jump.
    joint.fadeStart = joint.present;
    joint.keyed = 0;
    // When leftovers are restored, the old bits stay set instead, and the next poses carry those
    // channels back to rest.
    if (!restoresLeftovers) joint.written = 0;
  }

  transformJoints.clear();
  for (const Clip::TransformTrack& track : next.transformTracks) {
    const int joint = transformJoints.emplace_back(FindJoint(root, track.target));
    if (joint != kMissing) Claim(joints[joint], track.channel);
  }
  customJoints.clear();
  for (const Clip::CustomTrack& track : next.customTracks) {
    customJoints.push_back(FindJoint(root, track.target));
  }

  clip = &next;
  fadeLength = fadeLeft = fadeSeconds;
  BindSwitches(root, next);
}

void Rig::Release() {
  RewindCustomTracks();
  clip = nullptr;
}

void Rig::Pose(float time, float elapsed) {
  fadeLeft = std::max(fadeLeft - elapsed, 0.0f);
  PoseTransforms(time);
  PoseOthers(time);
}

int Rig::FindJoint(Node& root, const std::string& name) {
  const auto known = jointByName.find(name);
  // A joint whose node is gone is searched for again by name. Failed searches are not remembered,
  // so a node added later is found by the next Bind.
  if (known != jointByName.end() && joints[known->second].node) return known->second;

  Node* node = NearestNamed(root, name);
  if (!node) return kMissing;
  joints.push_back({.node = node});
  // Joints are never removed, which keeps the stored indices valid.
  return jointByName[name] = static_cast<int>(joints.size()) - 1;
}

void Rig::Claim(Joint& joint, Clip::Channel channel) {
  // The rest is read only the first time a channel is animated. Later the node may stand where a
  // clip put it, and measuring again would make that offset permanent.
  if (!(joint.measured & Bit(channel))) {
    switch (channel) {
      case Clip::Channel::Position: joint.rest.position = joint.node->LocalPosition(); break;
      case Clip::Channel::Rotation: joint.rest.rotation = joint.node->LocalRotation(); break;
      case Clip::Channel::Scale: joint.rest.scale = joint.node->LocalScale(); break;
    }
  }
  joint.measured |= Bit(channel);
  joint.keyed |= Bit(channel);
  joint.written |= Bit(channel);
}

void Rig::BindSwitches(Node& root, const Clip& next) {
  std::vector<Switch> leftovers = std::exchange(switches, {});
  for (const Clip::ActiveTrack& track : next.activeTracks) {
    Node* node = NodeOf(FindJoint(root, track.target));
    const auto same = [node](const Switch& other) { return other.node == node; };
    const auto earlier = std::find_if(leftovers.begin(), leftovers.end(), same);
    // A node that the previous clip also switched keeps the resting state noted then, as its
    // present state may be that clip's doing.
    switches.push_back(earlier != leftovers.end() ? *earlier : Switch{node, node && node->ActiveSelf()});
    std::erase_if(leftovers, same);
  }
  if (!restoresLeftovers) return;
  for (const auto& [node, restsActive] : leftovers) {
    if (node) node->SetActive(restsActive);
  }
}

void Rig::RewindCustomTracks() {
  // Uses the curve's value at time 0, because these tracks have no rest pose to return to.
  if (!restoresLeftovers || !clip) return;
  for (std::size_t i = 0; i < customJoints.size(); ++i) {
    if (Node* node = NodeOf(customJoints[i])) clip->customTracks[i].apply(*node, 0);
  }
}

void Rig::PoseTransforms(float time) {
  for (Joint& joint : joints) {
    // Joints without a track in this clip stay at this neutral placement, so writing them yields
    // the rest pose.
    if (joint.written) joint.present = {};
  }
  for (std::size_t i = 0; i < transformJoints.size(); ++i) {
    if (transformJoints[i] == kMissing) continue;
    const Clip::TransformTrack& track = clip->transformTracks[i];
    Placement& present = joints[transformJoints[i]].present;
    switch (track.channel) {
      case Clip::Channel::Position: present.position += track.curve.At(time); break;
      // Rotations are multiplied in the order of the tracks, so swapping two turns of one target
      // can change the result.
      case Clip::Channel::Rotation: present.rotation *= Euler(track.curve.At(time)); break;
      case Clip::Channel::Scale: present.scale *= track.curve.At(time); break;
    }
  }

  // With 0.05 of 0.2 seconds left, the fraction is 0.75 and the weight about 0.84. A fade of zero
  // length never reaches the division.
  const float weight = IsFading() ? Eased(Ease::Smooth, 1 - fadeLeft / fadeLength) : 1;
  for (Joint& joint : joints) {
    if (!joint.written) continue;
    if (IsFading()) {
      joint.present = {Lerp(joint.fadeStart.position, joint.present.position, weight),
                       Slerp(joint.fadeStart.rotation, joint.present.rotation, weight),
                       Lerp(joint.fadeStart.scale, joint.present.scale, weight)};
    }
    Write(joint);
    // Leftovers are at rest now, and from here on other code may move them.
    if (!IsFading()) joint.written = joint.keyed;
  }
}

void Rig::PoseOthers(float time) {
  // These tracks run foreign code, which may stop the player or start another clip.
  const Clip* const posed = clip;
  // `clip` is compared before each index is used, since the joint list may belong to another clip
  // after a callback.
  for (std::size_t i = 0; clip == posed && i < customJoints.size(); ++i) {
    if (Node* node = NodeOf(customJoints[i])) clip->customTracks[i].apply(*node, time);
  }
  for (std::size_t i = 0; clip == posed && i < switches.size(); ++i) {
    if (Node* node = switches[i].node) node->SetActive(ActiveAt(clip->activeTracks[i].keys, time));
  }
}

void Rig::Write(const Joint& joint) {
  using enum Clip::Channel;
  Node* node = joint.node;
  if (!node) return;
  // Only written channels are set: a clip that just turns a node leaves its position to other
  // code.
  if (joint.written & Bit(Position)) node->SetLocalPosition(joint.rest.position + joint.present.position);
  // The rest comes first in the product, so the turn is about the node's own rested axes.
  if (joint.written & Bit(Rotation)) node->SetLocalRotation(joint.rest.rotation * joint.present.rotation);
  if (joint.written & Bit(Scale)) node->SetLocalScale(joint.rest.scale * joint.present.scale);
}

}  // namespace pluvenna
