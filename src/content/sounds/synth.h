// A small synthesiser: struck notes, sliding tones and filtered noise, mixed onto a track.
#pragma once

#include <functional>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "base/random.h"
#include "engine/audio/audio_clip.h"

namespace pluvenna {

// A struck or plucked sound: sine partials that each die away at their own rate.
struct Instrument {
  struct Partial {
    float ratio;
    float level;
    // Seconds in which it falls to about a third.
    float decay;
  };

  float attack;
  std::vector<Partial> partials;
};

extern const Instrument kMusicBox;
extern const Instrument kMarimba;
extern const Instrument kSoftBass;
extern const Instrument kWarmKeys;
extern const Instrument kGlassBell;
extern const Instrument kWoodBlock;

// The frequency of a note written like "A4", "F#5" or "Bb3".
float Pitch(std::string_view note);

// A tone that bends through its pitches, evenly spaced in time: drops, boings and voices.
struct Slide {
  float seconds;
  std::vector<float> pitches;
  float level = 1;
  // How much of the second and third harmonics it has, from 0 to 1.
  float brightness = 0;
  // The depth of its vibrato, as a share of the pitch.
  float wobble = 0;
};

// Band-passed noise. Both curves take the fraction of `seconds` that has passed.
struct Hiss {
  float seconds;
  std::function<float(float)> pitch;
  std::function<float(float)> level;
  float resonance = 1;
};

class Track {
 public:
  enum class Form { Once, Loop };

  // On a loop, what runs over the end comes round to the beginning, so that the seam cannot be heard.
  Track(std::span<float> samples, Form form) : samples(samples), form(form) {}

  void Strike(float time, const Instrument& instrument, float pitch, float level = 1);

  // Notes separated by spaces, one every `step` seconds; "." is a rest and "|" a bar line for the reader.
  void Phrase(float time, float step, const Instrument& instrument, std::string_view notes, float level = 1);

  void Add(float time, const Slide& slide);
  void Add(float time, const Hiss& hiss);

  // Sets the sound in a soft room.
  void Reverberate(float wet);

  // Scales the loudest sample to `peak`, and fades the end of a sound that is not a loop.
  void Master(float peak);

  // The same numbers every time.
  Random& Dice() { return dice; }

 private:
  void Mix(float time, std::span<const float> sound);

  std::span<float> samples;
  Form form;
  Random dice{7};
};

struct ClipShape {
  float seconds;
  float peak = 0.7f;
  float room = 0;
  Track::Form form = Track::Form::Once;
};

AudioClipPtr Synthesize(ClipShape shape, void (*compose)(Track&));

}  // namespace pluvenna
