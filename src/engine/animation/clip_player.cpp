/*
 * Keeps the playhead of one clip: Begin places it, Advance moves it, poses the nodes through the
 * rig and raises the cues it passed. Event handlers and custom tracks may call Begin or Halt
 * midway, so both raise `take`, and whoever called out compares it before using the clip again.
 */
#include "engine/animation/clip_player.h"

#include <algorithm>

#include "engine/animation/rig.h"

namespace pluvenna {

ClipPlayer::ClipPlayer(Leftovers leftovers) : rig(std::make_unique<Rig>(leftovers == Leftovers::Rest)) {}

ClipPlayer::~ClipPlayer() = default;

void ClipPlayer::On(const std::string& event, const Tracked& owner, std::function<void(int)> handler) {
  events[event].Subscribe(owner, std::move(handler));
}

std::string_view ClipPlayer::Current() const { return clip ? std::string_view(clip->name) : ""; }

float ClipPlayer::NormalizedTime() const { return clip ? static_cast<float>(laps) + time / clip->length : 0; }

void ClipPlayer::Begin(const Clip& next, float normalizedTime, float fadeSeconds) {
  const unsigned thisTake = ++take;
  clip = &next;
  finished = false;
  normalizedTime = std::max(normalizedTime, 0.0f);
  laps = next.loop ? static_cast<int>(normalizedTime) : 0;
  // With a length of 2, a start at 2.25 gives lap 2 and 0.5 seconds in a looping clip, and the end
  // at 2 seconds in any other.
  time = std::min(normalizedTime - static_cast<float>(laps), 1.0f) * next.length;
  nextCue = std::count_if(next.cues.begin(), next.cues.end(),
                          [&](const Clip::Cue& cue) { return cue.time < time; });
  rig->Bind(GetNode(), next, fadeSeconds);
  if (take == thisTake) rig->Pose(time, 0);
}

void ClipPlayer::Halt() {
  ++take;
  clip = nullptr;
  rig->Release();
}

void ClipPlayer::Advance(float seconds) {
  // A clip that is over is still posed until its fade has finished.
  if (!clip || (finished && !rig->IsFading())) return;

  time += seconds * speed;
  // A long frame may cover several laps, and each raises its remaining cues: 1.2 seconds into a
  // clip of 0.5 makes two laps and leaves 0.2.
  while (clip->loop && time >= clip->length) {
    if (!RaiseCuesUpTo(clip->length)) return;
    time -= clip->length;
    ++laps;
    nextCue = 0;
  }
  finished = time >= clip->length;
  time = std::clamp(time, 0.0f, clip->length);

  // The pose comes first, so that a handler at the end of a clip finds the nodes in their last places.
  const unsigned thisTake = take;
  rig->Pose(time, seconds);
  if (take == thisTake) RaiseCuesUpTo(time);
}

bool ClipPlayer::RaiseCuesUpTo(float limit) {
  const unsigned thisTake = take;
  while (take == thisTake && nextCue < clip->cues.size() && clip->cues[nextCue].time <= limit) {
    const Clip::Cue& cue = clip->cues[nextCue++];
    if (const auto event = events.find(cue.name); event != events.end()) event->second(cue.value);
  }
  return take == thisTake;
}

}  // namespace pluvenna
