/*
 * Plays music, one-shots and pooled sounds through sources that Awake creates as child nodes, so
 * nothing can be played or stopped before it has run. A pool source waits in mAudio, moves to
 * mEnableAudio when TakeSource hands it out, and returns through Update once it has fallen silent.
 * OneShotAudio goes round the pool, so a busy pool doesn't hold it back, but StopClip can't reach
 * it.
 */
#include "world/audio_manager.h"

#include "core/game_manager.h"
#include "engine/audio/audio_source.h"

namespace pluvenna {
namespace {

constexpr float kMusicVolume = 0.17f;
constexpr float kRewardVolume = 0.6f;
constexpr float kFullVolumeDistance = 0.5f;
constexpr float kSilentDistance = 40;

// With no GameManager in the scene, effects count as on.
bool EffectsAreOn() { return !GameManager::Instance || GameManager::Instance->mEffectSound; }

// Windows also open in scenes that have no sound player.
void PlayIfAudible(AUDIO_STATE state, float volume) {
  if (AudioManager::Instance) AudioManager::Instance->OneShotAudio(state, volume);
}

}  // namespace

void AudioManager::Awake() {
  BecomeInstance();
  for (int made = 0; made < kPoolSize; ++made) {
    Node& node = GetNode().AddChild("3DSound");
    node.SetActive(false);
    AudioSource& source = node.Add<AudioSource>();
    source.minDistance = kFullVolumeDistance;
    source.maxDistance = kSilentDistance;
    source.spatialBlend = 1;
    mAudio.push_back(&source);
  }
  BGMSound = &GetNode().AddChild("BGMSound").Add<AudioSource>();
  BGMSound->clip = BGM;
  BGMSound->volume = kMusicVolume;
  BGMSound->loop = true;
  OneshotSound = &GetNode().AddChild("OneshotSound").Add<AudioSource>();
}

// Sources come back in the order they were taken, one a frame.
void AudioManager::Update() {
  // Only the oldest source is checked, so a loop at the front holds back those behind it until it
  // is stopped.
  if (mEnableAudio.empty() || mEnableAudio.front()->IsPlaying()) return;
  mEnableAudio.front()->GetNode().SetActive(false);
  mAudio.push_back(mEnableAudio.front());
  mEnableAudio.pop_front();
}

// Hands out a source already set up and listed as taken. The caller must start it before the next
// Update, which could otherwise find it silent and put it back. Null means that effects are off or
// all sources are taken.
AudioSource* AudioManager::TakeSource(AUDIO_STATE state, float volume, bool loop) {
  if (!EffectsAreOn() || mAudio.empty()) return nullptr;
  AudioSource* source = mEnableAudio.emplace_back(mAudio.front());
  mAudio.pop_front();
  source->clip = GetAudioClip(state);
  source->volume = volume;
  source->loop = loop;
  source->GetNode().SetActive(true);
  return source;
}

void AudioManager::OneShotAudio(AUDIO_STATE state, float volume) {
  if (EffectsAreOn()) OneshotSound->PlayOneShot(GetAudioClip(state), volume);
}

void AudioManager::PlayClip2D(AUDIO_STATE state, float volume, bool loop) {
  AudioSource* source = TakeSource(state, volume, loop);
  if (!source) return;
  source->spatialBlend = 0;
  source->Play();
}

void AudioManager::PlayClip(AUDIO_STATE state, Vec3 pos, bool oneShot) {
  AudioSource* source = TakeSource(state, 1, false);
  if (!source) return;
  source->GetNode().SetPosition(pos);
  if (oneShot) {
    source->PlayOneShot(source->clip);
  } else {
    source->Play();
  }
}

void AudioManager::StopClip(AUDIO_STATE state) {
  for (AudioSource* source : mEnableAudio) {
    // Clips are compared by pointer, so states that share one clip stop together. The sources stay
    // listed until Update collects them.
    if (source->clip == GetAudioClip(state)) source->Stop();
  }
}

void AudioManager::EffectSoundAllStop() {
  // Music plays on, as BGMSound is in neither list.
  for (AudioSource* source : mEnableAudio) source->Stop();
  OneshotSound->Stop();
}

void AudioManager::BgmStart() { BGMSound->Play(); }
void AudioManager::BgmStop() { BGMSound->Stop(); }

// The state's clip must be set, since its length is read through the pointer.
float AudioManager::PlayClipLength(AUDIO_STATE state) const { return GetAudioClip(state)->Length(); }

const AudioManager::Clip& AudioManager::GetAudioClip(AUDIO_STATE state) const {
  using enum AUDIO_STATE;
  switch (state) {
    case UI_BUTTON: return uiButton;
    case CLOSE: return close;
    case DETAILSHOW: return detailShow;
    case SLIMETOUCH: return slimeTouch;
    case SLIMECREATE: return slimeCreate;
    case BACKGROUNDUP: return backgroundLevelUp;
    case POT_RESULT: return potResult;
    case GARGO_CREATE: return gargoCreate;
    case RAIN_EFFECT: return rainEffect;
    case SHOOTING_EFFECT: return shootingEffect;
    case WINDRAY_EFFECT: return windRayEffect;
    case TREE_CREATE: return treeCreate;
    case CAMERA_SHUTTER: return cameraShutter;
    case SLIME_SPEAK_001: return slimeSpeak1;
    case SLIME_SPEAK_002: return slimeSpeak2;
    case SLIME_SPEAK_003: return slimeSpeak3;
    // BUTTON has no case of its own and ends here.
    default: return button;
  }
}

void PlayUiButtonSound() { PlayIfAudible(AUDIO_STATE::UI_BUTTON, 1); }
void PlayPurchaseSound() { PlayIfAudible(AUDIO_STATE::BUTTON, kRewardVolume); }
void PlayLevelUpSound() { PlayIfAudible(AUDIO_STATE::BACKGROUNDUP, kRewardVolume); }

}  // namespace pluvenna
