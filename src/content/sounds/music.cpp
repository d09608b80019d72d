/*
 * Renders two written scores into looping clips. Each bar names a chord and a melody; Perform
 * walks through the bars, lets Accompany lay bass, keys, marimba and wood block under the tune,
 * and moves on by one bar. LoopOf works out the clip's length from the score and step, so it must
 * get the same pair as Perform, or the loop would not close on the beat.
 */
#include "content/sounds/music.h"

#include "content/sounds/synth.h"

namespace pluvenna {
namespace {

struct Chord {
  std::string_view bass;
  // May lie below the bass: kBb answers Bb2 with F2.
  std::string_view fifth;
  std::array<std::string_view, 3> tones;
};

constexpr Chord kF{"F2", "C3", {"A3", "C4", "F4"}};
constexpr Chord kGm{"G2", "D3", {"Bb3", "D4", "F4"}};
constexpr Chord kAm{"A2", "E3", {"A3", "C4", "E4"}};
constexpr Chord kBb{"Bb2", "F2", {"Bb3", "D4", "F4"}};
constexpr Chord kC{"C3", "G2", {"G3", "C4", "E4"}};
constexpr Chord kDm{"D3", "A2", {"A3", "D4", "F4"}};

// Eight steps to the bar, one word each.
struct Bar {
  Chord chord;
  // Words are parted by spaces, and a dot starts no note. Perform gives each phrase its bar's own
  // start time, so a miscounted bar does not shift the ones after it.
  std::string_view melody;
};

constexpr int kStepsPerBar = 8;

// A stroll in F: the tune, its answer, a higher middle, and the way home.
constexpr float kIslandStep = 0.34f;
constexpr Bar kIslandScore[] = {
    {kF, "A5 .  C6 A5 G5 .  F5 . "},    {kAm, "E5 .  G5 .  A5 .  .  . "}, {kBb, "D5 F5 A5 .  Bb5 A5 F5 . "},
    {kC, "G5 .  .  .  .  .  C5 E5"},    {kF, "A5 .  C6 A5 G5 .  F5 . "},  {kDm, "D6 .  C6 .  A5 .  F5 . "},
    {kGm, "G5 A5 Bb5 .  D5 .  F5 . "},  {kC, "E5 .  G5 .  .  .  .  . "},  {kBb, "D6 .  .  C6 D6 .  F6 . "},
    {kC, "E6 .  D6 C6 G5 .  .  . "},    {kAm, "C6 .  .  A5 C6 .  E6 . "}, {kDm, "D6 .  C6 A5 F5 .  .  . "},
    {kGm, "Bb5 .  A5 G5 D6 .  Bb5 . "}, {kC, "C6 .  G5 .  E5 F5 G5 . "},  {kF, "F5 .  .  .  A5 .  C6 . "},
    {kF, "F6 .  .  .  .  .  .  . "},    {kBb, ".  .  F5 .  D5 .  .  . "}, {kAm, ".  .  E5 .  C5 .  .  . "},
    {kGm, ".  .  D5 F5 Bb5 .  A5 . "},  {kC, "G5 .  .  .  E5 .  G5 . "},
};

// The same key at a skip, for the title screen.
constexpr float kTitleStep = 0.25f;
// The last bar rests for four steps, then G4 and Bb4 climb to the C5 that opens the score again.
constexpr Bar kTitleScore[] = {
    {kF, "C5 F5 A5 .  C6 .  A5 . "},    {kBb, "Bb5 .  D6 .  F5 .  .  . "}, {kC, "E5 G5 C6 .  Bb5 .  G5 . "},
    {kF, "A5 .  F5 .  C5 .  .  . "},    {kDm, "D5 F5 A5 .  D6 .  C6 . "},  {kBb, "Bb5 .  A5 .  F5 .  D5 . "},
    {kGm, "G5 .  Bb5 A5 G5 .  D5 . "},  {kC, "E5 .  G5 .  C6 .  .  . "},   {kF, "C5 F5 A5 .  C6 .  A5 . "},
    {kBb, "Bb5 .  D6 .  F6 .  .  . "},  {kAm, "E6 .  C6 .  A5 .  C6 . "},  {kDm, "D6 .  A5 .  F5 .  .  . "},
    {kGm, "G5 A5 Bb5 .  D6 .  Bb5 . "}, {kC, "C6 .  G5 .  E5 .  G5 . "},   {kF, "F5 .  A5 .  F5 .  .  . "},
    {kC, ".  .  .  .  G4 .  Bb4 . "},
};

void Accompany(Track& track, float time, float step, const Chord& chord) {
  track.Strike(time, kSoftBass, Pitch(chord.bass), 0.55f);
  track.Strike(time + 4 * step, kSoftBass, Pitch(chord.fifth), 0.4f);
  for (std::string_view tone : chord.tones) track.Strike(time, kWarmKeys, Pitch(tone), 0.09f);

  // The marimba rocks through the chord between the bass notes: {step, chord tone}.
  constexpr std::pair<int, int> kRocking[] = {{1, 0}, {2, 1}, {3, 2}, {5, 1}, {6, 2}, {7, 1}};
  for (const auto& [beat, tone] : kRocking) {
    // On kF this gives A3, C4, F4, then C4, F4, C4. Steps 0 and 4 are left to the bass, and the
    // even steps are struck a little harder.
    track.Strike(time + beat * step, kMarimba, Pitch(chord.tones[tone]), beat % 2 ? 0.22f : 0.3f);
  }
  for (int beat : {2, 6}) track.Strike(time + beat * step, kWoodBlock, 1150, 0.05f);
}

void Perform(Track& track, std::span<const Bar> score, float step) {
  float time = 0;
  for (const Bar& bar : score) {
    Accompany(track, time, step, bar.chord);
    track.Phrase(time, step, kMusicBox, bar.melody, 0.5f);
    time += kStepsPerBar * step;
  }
}

ClipShape LoopOf(std::span<const Bar> score, float step) {
  // The island's 20 bars of 8 steps at 0.34 make 54.4 seconds; the title's 16 bars at 0.25 make
  // 32.
  return {
      .seconds = score.size() * kStepsPerBar * step, .peak = 0.95f, .room = 0.35f, .form = Track::Form::Loop};
}

}  // namespace

AudioClipPtr IslandMusic() {
  return Synthesize(LoopOf(kIslandScore, kIslandStep),
                    [](Track& t) { Perform(t, kIslandScore, kIslandStep); });
}

AudioClipPtr TitleMusic() {
  return Synthesize(LoopOf(kTitleScore, kTitleStep), [](Track& t) { Perform(t, kTitleScore, kTitleStep); });
}

}  // namespace pluvenna
