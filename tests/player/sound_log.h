// Notes every sound that starts on the island from the moment it is made, frame by frame.
#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "world/audio_manager.h"

namespace pluvenna {

class SoundLog : public Tracked {
 public:
  SoundLog();

  // Seconds after the log was made.
  std::vector<float> StartsOf(AUDIO_STATE sound) const;

  static bool Sounding(AUDIO_STATE sound);

 private:
  void Listen();

  double began;
  std::map<std::uint64_t, Voice> heard;
};

}  // namespace pluvenna
