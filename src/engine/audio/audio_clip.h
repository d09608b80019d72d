// A mono sound. Its samples are computed only when they are asked for, so a game with no sound
// device never pays for them.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

namespace pluvenna {

class AudioClip {
 public:
  static constexpr int kSampleRate = 32000;

  // `render` is handed `seconds` of silence to fill with samples from -1 to 1. It may be called on any
  // thread.
  AudioClip(float seconds, std::function<void(std::span<float>)> render)
      : seconds(seconds), render(std::move(render)) {}

  float Length() const { return seconds; }

  std::vector<float> Render() const {
    std::vector<float> samples(static_cast<std::size_t>(seconds * kSampleRate + 0.5f));
    render(samples);
    return samples;
  }

 private:
  float seconds;
  std::function<void(std::span<float>)> render;
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

}  // namespace pluvenna
