/*
 * Keeps its clips in a deque, so that adding one never moves those already stored, and hands the
 * chosen clip to the inherited player, which holds only a pointer to it.
 */
#include "engine/animation/animation.h"

#include <algorithm>

#include "base/log.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace pluvenna {

Clip& Animation::Add(std::string name, float length) { return Add(Clip(std::move(name), length)); }

Clip& Animation::Add(Clip clip) { return clips.emplace_back(std::move(clip)); }

const Clip* Animation::Find(std::string_view name) const {
  // Of two clips with the same name, the one added first is found.
  const auto found =
      std::find_if(clips.begin(), clips.end(), [name](const Clip& clip) { return clip.name == name; });
  return found == clips.end() ? nullptr : &*found;
}

void Animation::Play(std::string_view name) {
  if (const Clip* clip = Find(name)) {
    Begin(*clip, 0, 0);
  } else {
    LogWarning("\"{}\" has no clip \"{}\"", GetNode().name, name);
  }
}

void Animation::OnEnable() {
  if (!autoPlay.empty() && !IsPlaying()) Play(autoPlay);
}

void Animation::Animate() { Advance(Time::Delta()); }

}  // namespace pluvenna
