#include "device/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <map>

#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace pluvenna {
namespace {

struct Channel {
  ALuint source = 0;
  // Keeps the clip, and so its buffer, for as long as it sounds.
  AudioClipPtr clip;
  bool wanted = false;
};

using Buffers = std::map<std::weak_ptr<const AudioClip>, ALuint, std::owner_less<>>;

ALuint BufferFor(const AudioClipPtr& clip, Buffers& buffers) {
  ALuint& buffer = buffers[clip];
  if (buffer) return buffer;
  const std::vector<float> samples = clip->Render();
  alGenBuffers(1, &buffer);
  alBufferData(buffer, AL_FORMAT_MONO_FLOAT32, samples.data(),
               static_cast<ALsizei>(samples.size() * sizeof(float)), AudioClip::kSampleRate);
  return buffer;
}

// Sources are placed relative to the listener, whose own position OpenAL never needs to know.
void Place(ALuint channel, const AudioSource& source, float voiceVolume) {
  Vec3 offset{};
  float falloff = 1;
  if (source.spatialBlend > 0) {
    const auto listeners = AudioListener::AllEnabled();
    offset = source.GetNode().Position();
    if (!listeners.empty()) offset = listeners.back()->GetNode().InverseTransformPoint(offset);
    const float remoteness = InverseLerp(source.minDistance, source.maxDistance, glm::length(offset));
    falloff = 1 - remoteness * source.spatialBlend;
  }
  alSourcef(channel, AL_GAIN, source.volume * voiceVolume * falloff);
  // OpenAL is right-handed.
  alSource3f(channel, AL_POSITION, offset.x, offset.y, -offset.z);
}

}  // namespace

struct SoundOutput::State {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
  std::map<std::uint64_t, Channel> channels;
  Buffers buffers;

  void Follow(const AudioSource& source, const Voice& voice) {
    const auto [slot, isNew] = channels.try_emplace(voice.id, Channel{.clip = voice.clip});
    Channel& channel = slot->second;
    channel.wanted = true;
    if (isNew) alGenSources(1, &channel.source);
    // With every channel taken, one more sound in the din goes unheard.
    if (!channel.source) return;
    Place(channel.source, source, voice.volume);
    if (!isNew) return;
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(BufferFor(voice.clip, buffers)));
    alSourcei(channel.source, AL_LOOPING, voice.loop);
    alSourcePlay(channel.source);
  }

  void ReleaseUnwanted() {
    std::erase_if(channels, [](const auto& entry) {
      const Channel& channel = entry.second;
      if (!channel.wanted && channel.source) alDeleteSources(1, &channel.source);
      return !channel.wanted;
    });
    for (auto& [id, channel] : channels) channel.wanted = false;
    std::erase_if(buffers, [](const auto& entry) {
      if (entry.first.expired()) alDeleteBuffers(1, &entry.second);
      return entry.first.expired();
    });
  }
};

std::unique_ptr<SoundOutput> SoundOutput::Open(Destination destination) {
  static constexpr ALCint kMemoryFormat[] = {ALC_FORMAT_CHANNELS_SOFT,
                                             ALC_STEREO_SOFT,
                                             ALC_FORMAT_TYPE_SOFT,
                                             ALC_FLOAT_SOFT,
                                             ALC_FREQUENCY,
                                             AudioClip::kSampleRate,
                                             0};
  const bool toMemory = destination == Destination::Memory;
  auto state = std::make_unique<State>();
  state->device.reset(toMemory ? alcLoopbackOpenDeviceSOFT(nullptr) : alcOpenDevice(nullptr));
  if (state->device)
    state->context.reset(alcCreateContext(state->device.get(), toMemory ? kMemoryFormat : nullptr));
  if (!state->context) {
    LogWarning("No sound device was found, so the game is silent.");
    return nullptr;
  }
  alcMakeContextCurrent(state->context.get());
  alDistanceModel(AL_NONE);
  return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(state)));
}

SoundOutput::SoundOutput(std::unique_ptr<State> state) : state(std::move(state)) {}

SoundOutput::~SoundOutput() {
  state->ReleaseUnwanted();
  for (const auto& [clip, buffer] : state->buffers) alDeleteBuffers(1, &buffer);
  alcMakeContextCurrent(nullptr);
}

void SoundOutput::Sync() {
  for (const AudioSource* source : AudioSource::AllEnabled()) {
    for (const Voice& voice : source->Voices()) state->Follow(*source, voice);
  }
  state->ReleaseUnwanted();
}

void SoundOutput::SetPaused(bool paused) {
  (paused ? alcDevicePauseSOFT : alcDeviceResumeSOFT)(state->device.get());
}

std::vector<float> SoundOutput::Mix(float seconds) {
  const auto frames = static_cast<ALCsizei>(seconds * AudioClip::kSampleRate);
  std::vector<float> samples(2 * frames);
  alcRenderSamplesSOFT(state->device.get(), samples.data(), frames);
  return samples;
}

}  // namespace pluvenna
