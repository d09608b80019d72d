// Plays clips from its node. What is sounding is plain data on the game's clock, which the sound device
// mirrors each frame; so the game behaves the same with no device. Disabling a source silences it.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/roster.h"

namespace pluvenna {

struct Voice {
  // Unique for the life of the program.
  std::uint64_t id = 0;
  AudioClipPtr clip;
  // Multiplies the source's volume.
  float volume = 1;
  bool loop = false;
  bool oneShot = false;
  double startTime = 0;
};

class AudioSource : public Rostered<AudioSource> {
 public:
  AudioClipPtr clip;
  float volume = 1;
  bool loop = false;
  bool playOnEnable = false;
  // 0 is flat; 1 is positional, fading linearly from minDistance to silence at maxDistance.
  float spatialBlend = 0;
  float minDistance = 1;
  float maxDistance = 500;

  // Starts `clip` from its beginning.
  void Play();

  // Plays a clip once, over whatever is sounding.
  void PlayOneShot(AudioClipPtr oneShot, float volumeScale = 1);

  void Stop() { voices.clear(); }
  bool IsPlaying() const { return !voices.empty(); }
  std::span<const Voice> Voices() const { return voices; }

 private:
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void Sound(Voice voice);

  std::vector<Voice> voices;
};

// The ear for positional sounds; without one they are heard from the origin.
class AudioListener : public Rostered<AudioListener> {};

}  // namespace pluvenna
