/*
 * Plays the tick `count` times, waiting the clip's own length after each so that they don't
 * overlap, and then the fanfare; a count of zero or less goes straight to the fanfare.
 */
#include "world/effects/counted_chime.h"

#include "world/audio_manager.h"

namespace pluvenna {

Routine PlayNumaberSound(int count, float tickVolume) {
  const float tickLength = AudioManager::Instance->PlayClipLength(AUDIO_STATE::GARGO_CREATE);
  for (; count > 0; --count) {
    AudioManager::Instance->OneShotAudio(AUDIO_STATE::GARGO_CREATE, tickVolume);
    co_await Seconds(tickLength);
  }
  PlayLevelUpSound();
}

}  // namespace pluvenna
