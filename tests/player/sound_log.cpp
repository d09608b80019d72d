/*
 * Copies the voices of the enabled audio sources each time the engine draws, keeping by id those
 * that began at or after construction. StartsOf reads these copies, while Sounding is static and
 * asks the sources directly.
 */
#include "player/sound_log.h"

#include "engine/scene/engine.h"

namespace pluvenna {

SoundLog::SoundLog() : began(Time::Now()) { Engine::Instance->drawing.Subscribe(*this, &SoundLog::Listen); }

void SoundLog::Listen() {
  for (const AudioSource* source : AudioSource::AllEnabled()) {
    for (const Voice& voice : source->Voices()) {
      // A voice seen again in later frames keeps its first entry, so it counts as one start.
      if (voice.startTime >= began) heard.try_emplace(voice.id, voice);
    }
  }
}

std::vector<float> SoundLog::StartsOf(AUDIO_STATE sound) const {
  std::vector<float> starts;
  for (const auto& [id, voice] : heard) {
    if (voice.clip == AudioManager::Instance->GetAudioClip(sound)) starts.push_back(voice.startTime - began);
  }
  return starts;
}

bool SoundLog::Sounding(AUDIO_STATE sound) {
  const auto plays = [sound](const Voice& voice) {
    return voice.clip == AudioManager::Instance->GetAudioClip(sound);
  };
  return std::ranges::any_of(AudioSource::AllEnabled(), [&](const AudioSource* source) {
    return std::ranges::any_of(source->Voices(), plays);
  });
}

}  // namespace pluvenna
