/*
 * Fills a clip's track and cue lists, each call returning the clip so that calls chain. Grow is
 * stored as a scale track, and Float and Tint each pack a curve and a callback into one function
 * of node and time, so a player has just three kinds of track to handle.
 */
#include "engine/animation/clip.h"

#include <algorithm>
#include <stdexcept>

namespace pluvenna {

Clip::Clip(std::string name, float length) : name(std::move(name)), length(length) {
  // Negated so that NaN is refused along with zero and negative lengths. A player divides by the
  // length and subtracts it once per lap, a loop that would not end at zero. The message reads the
  // member because the parameter has been moved from.
  if (!(length > 0)) throw std::invalid_argument("The clip \"" + this->name + "\" has no length");
}

Clip& Clip::Loop() {
  loop = true;
  return *this;
}

Clip& Clip::Move(std::string target, Curve<Vec3> offset) {
  transformTracks.push_back({std::move(target), Channel::Position, std::move(offset)});
  return *this;
}

Clip& Clip::Turn(std::string target, Curve<Vec3> degrees) {
  transformTracks.push_back({std::move(target), Channel::Rotation, std::move(degrees)});
  return *this;
}

Clip& Clip::Scale(std::string target, Curve<Vec3> factors) {
  transformTracks.push_back({std::move(target), Channel::Scale, std::move(factors)});
  return *this;
}

Clip& Clip::Grow(std::string target, Curve<float> factor) {
  return Scale(std::move(target), [factor = std::move(factor)](float time) { return Vec3(factor.At(time)); });
}

Clip& Clip::Show(std::string target, std::vector<Key<bool>> keys) {
  // A track without keys is dropped, since posing reads the first key unchecked.
  if (!keys.empty()) activeTracks.push_back({std::move(target), std::move(keys)});
  return *this;
}

Clip& Clip::Float(std::string target, Curve<float> curve, std::function<void(Node&, float)> apply) {
  auto pose = [curve = std::move(curve), apply = std::move(apply)](Node& node, float time) {
    apply(node, curve.At(time));
  };
  customTracks.push_back({std::move(target), std::move(pose)});
  return *this;
}

Clip& Clip::Tint(std::string target, std::vector<Key<Color>> keys, std::function<void(Node&, Color)> apply) {
  std::vector<Key<Vec4>> channels;
  for (const auto& [time, color, ease] : keys) {
    channels.push_back({time, {color.r, color.g, color.b, color.a}, ease});
  }
  auto pose = [curve = Curve<Vec4>(std::move(channels)), apply = std::move(apply)](Node& node, float time) {
    const Vec4 value = curve.At(time);
    apply(node, Color{value.r, value.g, value.b, value.a});
  };
  customTracks.push_back({std::move(target), std::move(pose)});
  return *this;
}

Clip& Clip::Event(float time, std::string name, int value) {
  // Playback stops at the clip's end, so in a clip of 0.6 seconds an event at 2 is raised at 0.6.
  time = std::clamp(time, 0.0f, length);
  const auto later =
      std::find_if(cues.begin(), cues.end(), [time](const Cue& cue) { return cue.time > time; });
  // Inserting before the first later cue keeps the list sorted, and cues at equal times in the
  // order they were added.
  cues.insert(later, {time, std::move(name), value});
  return *this;
}

Clip& Clip::EventAtEnd(std::string name, int value) { return Event(length, std::move(name), value); }

}  // namespace pluvenna
