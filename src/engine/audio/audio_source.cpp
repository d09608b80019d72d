/*
 * Keeps the list of sounding voices: Play and PlayOneShot both hand a voice to Sound, which gives
 * it an id and a start time, and LateUpdate drops it once its clip has run out, unless it loops.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/time.h"

namespace pluvenna {

void AudioSource::Play() {
  // One-shots sound on; an earlier Play is cut off even if Sound then refuses the new voice.
  std::erase_if(voices, [](const Voice& voice) { return !voice.oneShot; });
  Sound({.clip = clip, .loop = loop});
}

void AudioSource::PlayOneShot(AudioClipPtr oneShot, float volumeScale) {
  Sound({.clip = std::move(oneShot), .volume = volumeScale, .oneShot = true});
}

void AudioSource::Sound(Voice voice) {
  static std::uint64_t lastId = 0;
  if (!voice.clip || !ActiveAndEnabled()) return;
  voice.id = ++lastId;
  voice.startTime = Time::Now();
  voices.push_back(std::move(voice));
}

void AudioSource::OnEnable() {
  Rostered::OnEnable();
  if (playOnEnable) Play();
}

void AudioSource::OnDisable() {
  Rostered::OnDisable();
  Stop();
}

void AudioSource::LateUpdate() {
  std::erase_if(voices, [](const Voice& voice) {
    return !voice.loop && Time::Now() >= voice.startTime + voice.clip->Length();
  });
}

}  // namespace pluvenna
