// The island's one sound player: the music, overlapping one-shots, and a small pool of sources for the
// sounds that loop or must be stopped. Effects play only while the player has them switched on.
#pragma once

#include <deque>
#include <memory>

#include "engine/scene/single.h"

namespace pluvenna {

class AudioClip;
class AudioSource;

enum class AUDIO_STATE {
  BUTTON,
  UI_BUTTON,
  CLOSE,
  DETAILSHOW,
  SLIMETOUCH,
  SLIMECREATE,
  BACKGROUNDUP,
  POT_RESULT,
  GARGO_CREATE,
  RAIN_EFFECT,
  SHOOTING_EFFECT,
  WINDRAY_EFFECT,
  TREE_CREATE,
  CAMERA_SHUTTER,
  SLIME_SPEAK_001,
  SLIME_SPEAK_002,
  SLIME_SPEAK_003,
};

class AudioManager : public Component, public Single<AudioManager> {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  static constexpr int kPoolSize = 15;

  Clip BGM;
  Clip button, uiButton, close, detailShow, slimeTouch, slimeCreate, backgroundLevelUp, potResult;
  Clip gargoCreate, rainEffect, shootingEffect, windRayEffect, treeCreate, cameraShutter;
  Clip slimeSpeak1, slimeSpeak2, slimeSpeak3;

  // Made by the manager when it wakes.
  AudioSource* BGMSound = nullptr;
  AudioSource* OneshotSound = nullptr;

  void OneShotAudio(AUDIO_STATE state, float volume);

  // These two take a pool source, and play nothing while all are busy.
  void PlayClip2D(AUDIO_STATE state, float volume, bool loop);
  void PlayClip(AUDIO_STATE state, Vec3 pos, bool oneShot);
  void StopClip(AUDIO_STATE state);

  void EffectSoundAllStop();
  void BgmStart();
  void BgmStop();

  // In seconds.
  float PlayClipLength(AUDIO_STATE state) const;
  const Clip& GetAudioClip(AUDIO_STATE state) const;

 private:
  void Awake() override;
  void Update() override;

  AudioSource* TakeSource(AUDIO_STATE state, float volume, bool loop);

  std::deque<AudioSource*> mAudio;
  // Oldest first.
  std::deque<AudioSource*> mEnableAudio;
};

// The click of an ordinary button.
void PlayUiButtonSound();

// The till of a purchase or a claim.
void PlayPurchaseSound();

// The fanfare of a level gained, a piece opened or a skill begun.
void PlayLevelUpSound();

}  // namespace pluvenna
