// Makes the engine's voices audible through OpenAL. The application owns it.
#pragma once

#include <memory>
#include <vector>

namespace pluvenna {

class SoundOutput {
 public:
  enum class Destination { Speakers, Memory };

  // Null when there is no sound device: the game then runs silent.
  static std::unique_ptr<SoundOutput> Open(Destination destination = Destination::Speakers);
  ~SoundOutput();

  // Starts, adjusts and stops sounds to match the enabled sources. Once a frame.
  void Sync();

  void SetPaused(bool paused);

  // Mixes the next `seconds` of an output to memory, as left and right samples in turn.
  std::vector<float> Mix(float seconds);

 private:
  struct State;

  explicit SoundOutput(std::unique_ptr<State> state);

  std::unique_ptr<State> state;
};

}  // namespace pluvenna
