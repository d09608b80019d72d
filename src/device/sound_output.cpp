/*
 * Mirrors the engine's voices onto OpenAL, with one channel per voice id. Each Sync passes the
 * voices of the enabled sources to Follow, which creates or adjusts their channels and marks them
 * wanted; ReleaseUnwanted then deletes the unmarked ones and clears the marks. Samples live in a
 * cache of Buffers keyed by clip, so voices of one clip share one upload. A channel starts once
 * its Buffer is ready, which for a long clip can be some Syncs later.
 */
#include "device/sound_output.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <future>
#include <map>

#include "base/log.h"
#include "device/upload_cache.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/node.h"

namespace pluvenna {
namespace {

// Music and weather take many frames' time to compute, so a worker does it and they set in a moment late.
constexpr float kLongestInstantClip = 1.5f;

// A source of 0 means that OpenAL had none to give. The entry stays while the voice lives, so
// creation is tried once per voice.
struct Channel {
  ALuint source = 0;
  // Keeps the clip, and so its buffer, for as long as it sounds.
  AudioClipPtr clip;
  bool wanted = false;
  // Once set, Follow only places the channel, so a sound that has run out is not played again.
  bool started = false;
};

// A clip's samples on the sound device.
class Buffer {
 public:
  // A clip of 2 s starts rendering on a worker here; one of 1 s renders inside Filled, on the
  // caller's thread. The task holds its own copy of the clip.
  explicit Buffer(const AudioClip& clip)
      : samples(std::async(clip.Length() > kLongestInstantClip ? std::launch::async : std::launch::deferred,
                           &AudioClip::Render, clip)) {
    alGenBuffers(1, &name);
  }
  Buffer(const Buffer&) = delete;
  ~Buffer() { alDeleteBuffers(1, &name); }

  bool Ready() const {
    // A deferred task answers `deferred`, not `timeout`, so a short clip counts as ready. An
    // invalid future means that the samples are already uploaded.
    return !samples.valid() || samples.wait_for(std::chrono::seconds(0)) != std::future_status::timeout;
  }

  // Waits for the samples unless it is Ready.
  ALuint Filled() {
    if (!samples.valid()) return name;
    // Taking the result invalidates the future, so later calls skip the upload.
    const std::vector<float> rendered = samples.get();
    alBufferData(name, AL_FORMAT_MONO_FLOAT32, rendered.data(),
                 static_cast<ALsizei>(rendered.size() * sizeof(float)), AudioClip::kSampleRate);
    return name;
  }

 private:
  std::future<std::vector<float>> samples;
  ALuint name = 0;
};

// Sources are placed relative to the listener, whose own position OpenAL never needs to know.
void Place(ALuint channel, const AudioSource& source, float voiceVolume) {
  Vec3 offset{};
  float falloff = 1;
  if (source.spatialBlend > 0) {
    const auto listeners = AudioListener::AllEnabled();
    offset = source.GetNode().Position();
    if (!listeners.empty()) offset = listeners.back()->GetNode().InverseTransformPoint(offset);
    // With distances 1 and 11, a source 6 away has a remoteness of 0.5; at a spatialBlend of 0.5
    // its falloff is 0.75.
    const float remoteness = InverseLerp(source.minDistance, source.maxDistance, glm::length(offset));
    falloff = 1 - remoteness * source.spatialBlend;
  }
  alSourcef(channel, AL_GAIN, source.volume * voiceVolume * falloff);
  // OpenAL is right-handed.
  alSource3f(channel, AL_POSITION, offset.x, offset.y, -offset.z);
}

}  // namespace

// Members are destroyed from last to first, so the context goes before its device.
struct SoundOutput::State {
  std::unique_ptr<ALCdevice, decltype(&alcCloseDevice)> device{nullptr, alcCloseDevice};
  std::unique_ptr<ALCcontext, decltype(&alcDestroyContext)> context{nullptr, alcDestroyContext};
  std::map<std::uint64_t, Channel> channels;
  UploadCache<AudioClip, Buffer> buffers;

  void Follow(const AudioSource& source, const Voice& voice) {
    const auto [slot, isNew] = channels.try_emplace(voice.id, Channel{.clip = voice.clip});
    Channel& channel = slot->second;
    channel.wanted = true;
    if (isNew) alGenSources(1, &channel.source);
    // With every channel taken, one more sound in the din goes unheard.
    if (!channel.source) return;
    Place(channel.source, source, voice.volume);
    if (channel.started) return;
    // The first request for a clip builds its Buffer and so starts the worker. Until that is done,
    // each Sync comes back here.
    Buffer& buffer = buffers.Get(voice.clip);
    if (!buffer.Ready()) return;
    alSourcei(channel.source, AL_BUFFER, static_cast<ALint>(buffer.Filled()));
    alSourcei(channel.source, AL_LOOPING, voice.loop);
    alSourcePlay(channel.source);
    channel.started = true;
  }

  void ReleaseUnwanted() {
    std::erase_if(channels, [](const auto& entry) {
      const Channel& channel = entry.second;
      if (!channel.wanted && channel.source) alDeleteSources(1, &channel.source);
      return !channel.wanted;
    });
    for (auto& [id, channel] : channels) channel.wanted = false;
    // Comes after the erasure, because channels keep clips alive, and OpenAL refuses to delete a
    // buffer that a source still uses.
    buffers.DropOrphans();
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
  if (state->device) {
    state->context.reset(alcCreateContext(state->device.get(), toMemory ? kMemoryFormat : nullptr));
  }
  if (!state->context) {
    LogWarning("No sound device was found, so the game is silent.");
    return nullptr;
  }
  alcMakeContextCurrent(state->context.get());
  // Place works out the falloff itself; OpenAL's own would count distance twice.
  alDistanceModel(AL_NONE);
  return std::unique_ptr<SoundOutput>(new SoundOutput(std::move(state)));
}

SoundOutput::SoundOutput(std::unique_ptr<State> state) : state(std::move(state)) {}

SoundOutput::~SoundOutput() {
  // Sync leaves no channel marked, so this releases them all. Sources must go before buffers, and
  // both need the context to be current.
  state->ReleaseUnwanted();
  state->buffers = {};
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
  // A fraction of a frame is cut off. Only a loopback device can be rendered from, so the output
  // must have been opened to memory.
  const auto frames = static_cast<ALCsizei>(seconds * AudioClip::kSampleRate);
  std::vector<float> samples(2 * frames);
  alcRenderSamplesSOFT(state->device.get(), samples.data(), frames);
  return samples;
}

}  // namespace pluvenna
