/*
 * Synthesizes the game's sound effects in code and hands them to the AudioManager with the island
 * music. Each small function writes one sound onto a track from struck notes, phrases, pitch
 * slides and filtered noise, and BuildSounds pairs it with a clip length, a peak and sometimes
 * room. The length is given apart from the notes, so a sound that is made longer needs its entry
 * in BuildSounds checked too.
 */
#include "content/sounds/sounds.h"

#include <cmath>

#include "content/sounds/music.h"
#include "content/sounds/synth.h"
#include "engine/scene/node.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

// Shared by the noise beds and the rain and wind clips, because the beds close without a seam only
// if the clip is exactly this long.
constexpr float kWeatherSeconds = 6;

void Coin(Track& track) { track.Phrase(0, 0.06f, kGlassBell, "C6 F6"); }

void Tap(Track& track) {
  track.Add(0, Slide{.seconds = 0.07f, .pitches = {520, 900}});
  track.Strike(0, kWoodBlock, 880, 0.4f);
}

void Close(Track& track) { track.Add(0, Slide{.seconds = 0.12f, .pitches = {760, 420}}); }

void Unfold(Track& track) { track.Phrase(0, 0.05f, kMarimba, "F5 A5 C6"); }

void Boing(Track& track) {
  track.Add(0, Slide{.seconds = 0.2f, .pitches = {380, 260, 520, 640}, .brightness = 0.25f, .wobble = 0.04f});
}

void Plop(Track& track) {
  track.Add(0, Slide{.seconds = 0.1f, .pitches = {240, 820}});
  // Starts at 0.09, just before the slide ends at 0.1, so the notes grow out of the plop without a
  // gap.
  track.Phrase(0.09f, 0.07f, kMusicBox, "A5 C6 F6", 0.6f);
}

void Fanfare(Track& track) {
  // The marimba doubles the music box an octave lower; after a rest, the last A6 sounds alone at
  // 0.325 seconds.
  track.Phrase(0, 0.065f, kMarimba, "F4 A4 C5 F5", 0.8f);
  track.Phrase(0, 0.065f, kMusicBox, "F5 A5 C6 F6 . A6");
}

void Surprise(Track& track) { track.Phrase(0, 0.09f, kGlassBell, "G5 E5 C6 G6"); }

void Tick(Track& track) {
  track.Strike(0, kMarimba, Pitch("C6"));
  track.Strike(0, kGlassBell, Pitch("G6"), 0.25f);
}

// Two swells of noise half a turn apart, each fading as the other rises, make an even bed with no seam.
void NoiseBed(Track& track, float (*pitch)(float), float level, float resonance) {
  // The second swell starts at 3 seconds and runs until 9, past the 6 second clip, so this needs a
  // loop track that folds the overhang back to the start. The levels are then a sine and a cosine,
  // whose squares add up to one, and the loudness of the two unrelated noises stays even.
  for (float start : {0.0f, kWeatherSeconds / 2}) {
    const auto swell = [level](float t) { return level * std::sin(kPi * t); };
    track.Add(start, Hiss{kWeatherSeconds, pitch, swell, resonance});
  }
}

void Rain(Track& track) {
  NoiseBed(
      track, [](float) { return 2600.0f; }, 0.3f, 0.9f);
  NoiseBed(
      track, [](float) { return 700.0f; }, 0.35f, 0.8f);
  Random& dice = track.Dice();
  // Ninety drops over 6 seconds come to about 15 a second, at random times so that no rhythm is
  // heard.
  for (int drop = 0; drop < 90; ++drop) {
    const float pitch = dice.Float(800, 1900);
    const Slide drip{.seconds = 0.04f, .pitches = {pitch, pitch * 1.5f}, .level = dice.Float(0.05f, 0.3f)};
    track.Add(dice.Float(0, kWeatherSeconds), drip);
  }
}

void Wind(Track& track) {
  // The pitch goes from 420 up to 640, down to 200 and back within each swell.
  NoiseBed(
      track, [](float t) { return 420 + 220 * std::sin(kTau * t); }, 0.7f, 3);
  NoiseBed(
      track, [](float t) { return 950 + 300 * std::sin(kPi * t); }, 0.2f, 7);
  // The last of the 14 steps falls at 0.4 + 13 * 0.37, about 5.2 seconds, inside the loop.
  track.Phrase(0.4f, 0.37f, kGlassBell, "C7 . A6 . . . G6 D7 . . . F6 . A6", 0.05f);
}

void StarSplash(Track& track) {
  track.Add(0, Slide{.seconds = 0.08f, .pitches = {500, 1300}, .level = 0.6f});
  track.Phrase(0.04f, 0.05f, kGlassBell, "F6 C7 A6");
}

void TreeMagic(Track& track) {
  // Fourteen notes at 0.085 put the last one at about 1.1 seconds, while the hiss below sweeps
  // from 1500 to 4000 over 1.6.
  track.Phrase(0, 0.085f, kMusicBox, "F4 G4 A4 C5 D5 F5 G5 A5 C6 D6 F6 G6 A6 C7", 0.6f);
  for (const char* tone : {"F3", "C4", "A4"}) track.Strike(0, kWarmKeys, Pitch(tone), 0.3f);
  track.Add(0, Hiss{1.6f, [](float t) { return 1500 + 2500 * t; },
                    [](float t) { return 0.06f * std::sin(kPi * t); }, 4});
}

void Shutter(Track& track) {
  for (const auto& [time, pitch] : {std::pair{0.0f, 1900.0f}, {0.08f, 1300.0f}}) {
    // Rises within the first twentieth, 3 milliseconds, and then falls off fast: halfway through,
    // an eighth of the level is left.
    const auto snap = [](float t) { return SmoothStep(0, 0.05f, t) * std::pow(1 - t, 3.0f); };
    track.Add(time, Hiss{0.06f, [](float) { return 3200.0f; }, snap});
    track.Strike(time, kWoodBlock, pitch, 0.6f);
  }
}

// A voice is a few syllables, each a bend of pitch, spoken one after the other.
void Speak(Track& track, std::initializer_list<Slide> syllables) {
  float time = 0;
  // Taken by value, since the list's own elements are const and the voice's brightness and wobble
  // are set here.
  for (Slide syllable : syllables) {
    syllable.brightness = 0.55f;
    syllable.wobble = 0.02f;
    track.Add(time, syllable);
    time += syllable.seconds;
  }
}

void Greeting(Track& track) { Speak(track, {{0.1f, {620, 800}}, {0.2f, {760, 1080, 980}}}); }
void Giggle(Track& track) { Speak(track, {{0.08f, {1000, 900}}, {0.08f, {940, 840}}, {0.13f, {880, 1150}}}); }
void Question(Track& track) { Speak(track, {{0.13f, {720, 560}}, {0.2f, {540, 600, 960}}}); }

}  // namespace

void BuildSounds(Node& root) {
  AudioManager& audio = root.AddChild("AudioManager").Add<AudioManager>();
  audio.BGM = IslandMusic();

  audio.button = Synthesize({.seconds = 0.5f, .peak = 0.5f, .room = 0.2f}, Coin);
  audio.uiButton = Synthesize({.seconds = 0.12f, .peak = 0.3f}, Tap);
  audio.close = Synthesize({.seconds = 0.16f, .peak = 0.3f}, Close);
  audio.detailShow = Synthesize({.seconds = 0.5f, .peak = 0.35f, .room = 0.2f}, Unfold);
  audio.cameraShutter = Synthesize({.seconds = 0.22f, .peak = 0.45f}, Shutter);

  audio.slimeTouch = Synthesize({.seconds = 0.26f, .peak = 0.32f}, Boing);
  audio.slimeCreate = Synthesize({.seconds = 0.9f, .peak = 0.45f, .room = 0.3f}, Plop);
  audio.slimeSpeak1 = Synthesize({.seconds = 0.42f, .peak = 0.25f, .room = 0.1f}, Greeting);
  audio.slimeSpeak2 = Synthesize({.seconds = 0.42f, .peak = 0.25f, .room = 0.1f}, Giggle);
  audio.slimeSpeak3 = Synthesize({.seconds = 0.44f, .peak = 0.25f, .room = 0.1f}, Question);

  audio.backgroundLevelUp = Synthesize({.seconds = 1.3f, .peak = 0.6f, .room = 0.35f}, Fanfare);
  audio.potResult = Synthesize({.seconds = 0.9f, .peak = 0.45f, .room = 0.3f}, Surprise);
  audio.gargoCreate = Synthesize({.seconds = 0.3f, .peak = 0.35f}, Tick);
  audio.treeCreate = Synthesize({.seconds = 2.6f, .peak = 0.4f, .room = 0.5f}, TreeMagic);

  // Both weather clips must keep the loop form and the shared length that NoiseBed counts on.
  audio.rainEffect = Synthesize({.seconds = kWeatherSeconds, .peak = 0.6f, .form = Track::Form::Loop}, Rain);
  audio.windRayEffect =
      Synthesize({.seconds = kWeatherSeconds, .peak = 0.25f, .form = Track::Form::Loop}, Wind);
  audio.shootingEffect = Synthesize({.seconds = 0.8f, .peak = 0.95f, .room = 0.4f}, StarSplash);
}

}  // namespace pluvenna
