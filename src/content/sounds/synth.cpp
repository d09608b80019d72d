/*
 * Computes sounds sample by sample. Synthesize wraps a composing function in a clip: a Track is
 * laid over the clip's buffer, and the function adds notes, slides and noise to it. Each of these
 * is worked out in a buffer of its own, which Mix then sums into the track. Echoes and the final
 * scaling come last, in that order, as both work on the finished mix.
 */
#include "content/sounds/synth.h"

#include <cmath>
#include <complex>

namespace pluvenna {
namespace {

constexpr float kRate = AudioClip::kSampleRate;

std::size_t SampleCount(float seconds) { return static_cast<std::size_t>(seconds * kRate); }

// A delay line that feeds back into itself, losing a little treble each time round.
class Echo {
 public:
  explicit Echo(float seconds) : line(SampleCount(seconds)) {}

  // Reads what was stored one line's length ago before writing over it, so the line must hold at
  // least one sample. With the feedback below 1 the echoes die out: ten trips leave about 8
  // percent.
  float Pass(float input) {
    constexpr float kFeedback = 0.78f;
    constexpr float kDamping = 0.45f;
    const float output = line[cursor];
    dulled = Lerp(output, dulled, kDamping);
    line[cursor] = input + dulled * kFeedback;
    if (++cursor == line.size()) cursor = 0;
    return output;
  }

 private:
  std::vector<float> line;
  std::size_t cursor = 0;
  float dulled = 0;
};

}  // namespace

const Instrument kMusicBox{0.002f,
                           {{1, 1, 0.55f}, {2, 0.2f, 0.25f}, {3.01f, 0.06f, 0.12f}, {6.27f, 0.05f, 0.04f}}};
const Instrument kMarimba{0.003f, {{1, 1, 0.2f}, {4, 0.22f, 0.05f}, {9.9f, 0.04f, 0.015f}}};
const Instrument kSoftBass{0.012f, {{1, 1, 0.5f}, {2, 0.45f, 0.3f}, {3, 0.14f, 0.16f}}};
const Instrument kWarmKeys{0.12f, {{1, 1, 0.9f}, {1.003f, 0.5f, 0.9f}, {2, 0.15f, 0.5f}}};
const Instrument kGlassBell{0.002f, {{1, 1, 0.3f}, {2.76f, 0.25f, 0.12f}, {5.4f, 0.08f, 0.05f}}};
const Instrument kWoodBlock{0.001f, {{1, 1, 0.025f}, {2.4f, 0.35f, 0.012f}}};

// The letter's place in kScale is its semitone, with spaces for the black keys. "Bb3" gives 11 - 1
// + 36 = 46, eleven below A4, so about 233 Hz. The octave is a single digit.
float Pitch(std::string_view note) {
  constexpr std::string_view kScale = "C D EF G A B";
  const int accidental = note[1] == '#' ? 1 : note[1] == 'b' ? -1 : 0;
  const int semitones = static_cast<int>(kScale.find(note[0])) + accidental + 12 * (note.back() - '0');
  constexpr int kA4 = 57;
  return 440 * std::exp2((semitones - kA4) / 12.0f);
}

void Track::Strike(float time, const Instrument& instrument, float pitch, float level) {
  constexpr float kDecaysUntilSilent = 7;
  std::vector<float> sound;
  for (const auto& [ratio, partialLevel, decay] : instrument.partials) {
    // A partial at or above half the sample rate would fold back as a false, lower tone.
    if (pitch * ratio >= kRate / 2) continue;
    const std::size_t count = SampleCount(decay * kDecaysUntilSilent);
    sound.resize(std::max(sound.size(), count));
    // A damped sine is a point that spirals inwards: one product a sample.
    const std::complex<float> turn = std::polar(std::exp(-1 / (decay * kRate)), kTau * pitch * ratio / kRate);
    Vec2 point{partialLevel * level, 0};
    for (std::size_t i = 0; i < count; ++i) {
      sound[i] += point.y;
      point = {point.x * turn.real() - point.y * turn.imag(), point.x * turn.imag() + point.y * turn.real()};
    }
  }
  const std::size_t attack = std::min(SampleCount(instrument.attack), sound.size());
  for (std::size_t i = 0; i < attack; ++i) sound[i] *= SmoothStep(0, attack, i);
  Mix(time, sound);
}

void Track::Phrase(float time, float step, const Instrument& instrument, std::string_view notes,
                   float level) {
  while (!notes.empty()) {
    const std::string_view word = notes.substr(0, notes.find(' '));
    notes.remove_prefix(std::min(word.size() + 1, notes.size()));
    // Bar lines and doubled spaces take no time, but a rest does: "C4 . | E4" with a step of 0.25
    // plays E4 at 0.5.
    if (word.empty() || word == "|") continue;
    // No player strikes two notes exactly alike.
    if (word != ".") Strike(time, instrument, Pitch(word), level * dice.Float(0.85f, 1));
    time += step;
  }
}

void Track::Add(float time, const Slide& slide) {
  constexpr float kVibratoRate = 24;
  std::vector<float> sound(SampleCount(slide.seconds));
  float phase = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const float progress = static_cast<float>(i) / sound.size();
    // Progress stays below 1, so `from + 1` is a valid index given two pitches or more. With
    // three, progress 0.75 gives place 1.5, halfway from the second to the third.
    const float place = progress * (slide.pitches.size() - 1);
    const auto from = static_cast<std::size_t>(place);
    const float pitch = Lerp(slide.pitches[from], slide.pitches[from + 1], place - from);
    // Adding up the phase keeps the wave unbroken while the pitch changes.
    phase += kTau * pitch * (1 + slide.wobble * std::sin(kTau * kVibratoRate * i / kRate)) / kRate;
    const float overtones = 0.6f * std::sin(2 * phase) + 0.3f * std::sin(3 * phase);
    // The second step has its edges reversed, so it falls: 1 until progress 0.3, half at 0.65 and
    // 0 at the end.
    const float envelope = SmoothStep(0, 0.08f, progress) * SmoothStep(1, 0.3f, progress);
    sound[i] = slide.level * envelope * (std::sin(phase) + slide.brightness * overtones);
  }
  Mix(time, sound);
}

// A state-variable filter, which stays stable while its pitch moves.
void Track::Add(float time, const Hiss& hiss) {
  std::vector<float> sound(SampleCount(hiss.seconds));
  float low = 0;
  float band = 0;
  for (std::size_t i = 0; i < sound.size(); ++i) {
    const float progress = static_cast<float>(i) / sound.size();
    const float tuning = 2 * std::sin(kPi * hiss.pitch(progress) / kRate);
    // `low` moves first and `band` then uses its new value; the filter's stability depends on this
    // order.
    low += tuning * band;
    band += tuning * (dice.Float(-1, 1) - low - band / hiss.resonance);
    sound[i] = band * hiss.level(progress);
  }
  Mix(time, sound);
}

void Track::Reverberate(float wet) {
  std::array echoes{Echo(0.0431f), Echo(0.0503f), Echo(0.0593f), Echo(0.0677f)};
  const auto reflections = [&](float sample) {
    float sum = 0;
    for (Echo& echo : echoes) sum += echo.Pass(sample);
    return sum / echoes.size();
  };
  // A loop begins in a room that still rings with its ending.
  if (form == Form::Loop) {
    // The results are dropped: this pass just fills the echoes, and has to run before the samples
    // are changed.
    for (float sample : samples.last(std::min(SampleCount(3), samples.size()))) reflections(sample);
  }
  for (float& sample : samples) sample += wet * reflections(sample);
}

// As the whole mix is scaled, levels within a clip matter just in relation to each other.
void Track::Master(float peak) {
  float loudest = 0;
  for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
  for (float& sample : samples) sample *= peak / loudest;
  if (form == Form::Loop) return;
  const std::span<float> tail = samples.last(samples.size() / 4);
  for (std::size_t i = 0; i < tail.size(); ++i) tail[i] *= SmoothStep(tail.size(), 0, i);
}

// On a loop of 4 seconds, a sound of 1 second placed at 3.5 ends in the loop's first half second.
void Track::Mix(float time, std::span<const float> sound) {
  std::size_t at = SampleCount(time);
  for (float sample : sound) {
    if (at >= samples.size()) {
      if (form == Form::Once) return;
      at %= samples.size();
    }
    samples[at++] += sample;
  }
}

// Shape and function are captured by value, so the clip does not lean on the caller's variables. A
// new Track each time restarts the dice, which keeps the result the same.
AudioClipPtr Synthesize(ClipShape shape, void (*compose)(Track&)) {
  return std::make_shared<AudioClip>(shape.seconds, [=](std::span<float> samples) {
    Track track(samples, shape.form);
    compose(track);
    if (shape.room > 0) track.Reverberate(shape.room);
    track.Master(shape.peak);
  });
}

}  // namespace pluvenna
