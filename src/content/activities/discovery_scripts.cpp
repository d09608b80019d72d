/*
 * Acts out the fossil, mushroom and rune activities as chains of calls on one Choreography. Moves,
 * tilts and squashes run side by side, and a Wait after them holds the script until they have
 * played, so the numbers in both have to be changed together. The helpers at the top set up state
 * for their callers: a tool left in the right hand, or kLooseC left on the work as the point that
 * chips and runes fly from. Each script marks its photo stretch with kPhotoStart and kPhotoEnd and
 * clears its own props away.
 */
#include "content/activities/scripts.h"
#include "content/island/map.h"

namespace pluvenna::scripts {
namespace {

using namespace rig;

constexpr Parts kHammer{kRightHand, PARTS::HAMMER};
constexpr Parts kMushroom{kRightHand, PARTS::MUSHROOM};
constexpr Parts kMagnifier{kRightHand, PARTS::MAGNIFYINGGLASS};

// Looks the work over from one side and from the other.
void Inspect(Choreography& c) {
  c.Look(Eyes::Open, Mouth::Gasp)
      .Tilt({8, 10, 12}, 0.5f)
      .Wait(0.9f)
      .Blink()
      .Tilt({8, -12, -12}, 0.6f)
      .Wait(1);
  c.Relax().Look(Eyes::Open).Wait(0.3f);
}

// The chips fly from kLooseC, so the caller must have put it on the work first.
void Sweep(Choreography& c, int times, float seconds) {
  c.Throw(Emote::Chips, kLooseC);
  c.Waggle(kRightHand, {{0.27f, 0.38f, 0.38f}, {40, 30, 0}}, {{0.27f, 0.34f, 0.4f}, {100, 20, 0}}, times,
           seconds);
}

// Bite goes back to this place and turn with a size of its own, so a change here moves the chewing
// as well.
constexpr Pose kMushroomHeld{{0.46f, 0.32f, 0.24f}, {0, 0, -12}};

// Tugs a mushroom out of the ground and turns to the camera with it.
void Pluck(Choreography& c) {
  // The tug goes between two near points: kTugging is 0.05 higher and 0.04 closer to the body than
  // kLow.
  constexpr Pose kLow{{0.2f, 0.2f, 0.52f}}, kTugging{{0.2f, 0.25f, 0.48f}};
  c.FaceWork()
      .Look(Eyes::Open)
      .Tilt({14, 0, 0}, 0.3f)
      .Squash(0.88f, 0.3f)
      .Move(kRightHand, kLow, 0.3f)
      .Wait(0.35f);
  c.Look(Eyes::Squeezed, Mouth::Frown).Waggle(kRightHand, kTugging, kLow, 2, 0.24f);
  // The mushroom appears only now, when the tugging is over. It stays in the right hand, and the
  // caller has to hide it or put it away.
  c.Show(kMushroom).Throw(Emote::Chips, kRightHand).Relax().Face(8).Look(Eyes::Open, Mouth::Laugh);
  c.Move(kRightHand, kMushroomHeld, 0.3f, Ease::Back).Wait(0.6f);
}

// Leaves `share` of the mushroom.
void Bite(Choreography& c, float share, float chewSeconds) {
  // The hand's size carries the share. It is set on the way to the mouth and kept on the way back,
  // or the mushroom would be whole again after the bite.
  c.Look(Eyes::Open, Mouth::Laugh)
      .Move(kRightHand, {{0.24f, 0.15f, 0.5f}, {0, 0, 56}, share}, 0.2f)
      .Wait(0.26f);
  c.Look(Eyes::Happy, Mouth::Wobbly).Move(kRightHand, {kMushroomHeld.at, kMushroomHeld.turn, share}, 0.25f);
  // Three chews divide the time between them: 1.1 seconds give about 0.37 each.
  c.Breathe(3, chewSeconds / 3, -0.1f);
}

// One height drives both the glass and the body, so the slime stretches and ducks along with its
// glass: 0.1 squashes it to 0.9, and 0.32 stretches it to 1.12. The move takes half of the time
// and the glass rests for the other half.
void Peer(Choreography& c, float height, float seconds) {
  c.Move(kRightHand, {{0.12f, height, 0.52f}, {0, -38, 8}}, seconds / 2)
      .Squash(0.8f + height, seconds / 2)
      .Wait(seconds);
}

// Goes over the stone with the glass until its runes stir.
void StudyRunes(Choreography& c) {
  Inspect(c);
  // kLooseC bears no prop here. It marks the stone, and both rune scripts go on throwing from it
  // after this helper has ended, with the magnifier still in hand.
  c.Bring(kMagnifier, kToolReady).Move(kLooseC, {c.Ahead(map::kTargetDistance, 0.35f)}).Wait(0.6f);
  for (float height : {0.1f, 0.32f, 0.18f}) Peer(c.Blink(), height, 0.9f);
  c.Throw(Emote::Runes, kLooseC).Relax().Wait(0.5f);
}

}  // namespace

void FossilBrush(Choreography& c) {
  constexpr Parts kBrush{kRightHand, PARTS::BRUSH};
  Inspect(c);
  // Sweep throws its chips from kLooseC, so this comes before the first stroke.
  c.Bring(kBrush, kToolReady).Move(kLooseC, {c.Ahead(map::kTargetDistance, 0.3f)}).Wait(0.6f);
  for (int i = 0; i < 2; ++i) Sweep(c, 4, 0.28f);
  c.Move(kRightHand, kToolReady, 0.3f)
      .Look(Eyes::Weary, Mouth::Gasp)
      .Tilt({-18, 0, 0}, 0.7f)
      .Squash(1.2f, 0.7f)
      .Wait(0.8f);
  // A sneeze: after the slow lean back to -18 degrees, the body pitches 34 degrees forward in 0.08
  // seconds as the dust flies.
  c.Look(Eyes::Squeezed, Mouth::Gasp)
      .Tilt({16, 0, 0}, 0.08f)
      .Squash(0.72f, 0.08f)
      .Throw(Emote::Dust)
      .Wait(0.3f)
      .Relax()
      .Wait(0.6f);

  c.Event(kPhotoStart).Face(32).Look(Eyes::Happy);
  for (int i = 0; i < 2; ++i) {
    c.Throw(Emote::Notes).Throw(Emote::Sparkle, kLooseC);
    Sweep(c, 3, 0.7f);
  }
  c.Event(kPhotoEnd).Move(kRightHand, kToolReady, 0.3f).Face(0).Throw(Emote::Sparkle, kLooseC);
  Cheer(c, 2);
  c.PutAway(kBrush);
}

void FossilHammer(Choreography& c) {
  Inspect(c);
  // It makes sure that nobody is watching.
  c.Face(-30)
      .Wait(0.7f)
      .Blink()
      .Face(10)
      .Wait(0.6f)
      .Bring(kHammer, kToolReady)
      .Look(Eyes::Happy, Mouth::Laugh)
      .Wait(0.7f);
  // Strike places kLooseC itself, so nothing has to be set up for the chips here.
  c.Face(40).Wait(0.3f).Event(kPhotoStart);
  Strike(c, 5);
  c.Event(kPhotoEnd).Face(0).Look(Eyes::Dizzy, Mouth::Wobbly).Rock({0, 0, 5}, 12, 0.1f);
  ShakeOff(c);
  c.PutAway(kHammer);
}

void FossilPrank(Choreography& c) {
  constexpr Parts kJuggled{kLooseA, PARTS::HAMMER};
  c.Bring(kHammer, kToolReady).Wait(0.6f);
  Strike(c, 2);
  c.Face(0)
      .Look(Eyes::Weary, Mouth::Frown)
      .Squash(0.88f, 0.4f)
      .Wait(1.1f)
      .Relax()
      .Look(Eyes::Open, Mouth::Laugh)
      .Wait(0.4f);
  // The hammer changes from the hand to a loose slot, which can fly. The loose one is moved into
  // place before it is shown, so it is not seen jumping there.
  c.Hide(kHammer).Move(kLooseA, {{0.45f, 0.26f, 0.2f}, {0, 90, 0}}).Show(kJuggled).Throw(Emote::Notes);
  c.Move(kLeftHand, {{-0.45f, 0.26f, 0.2f}}, 0.3f).Look(Eyes::Happy, Mouth::Laugh);
  // Turns are targets, not steps, so the angle must keep running down: -360, -720, -1080, -1440.
  // With the same target each time, the hammer would stop spinning after the first toss.
  float spin = 0;
  for (float x : {-0.45f, 0.45f, -0.45f, 0.45f}) {
    c.Toss(kLooseA, {{x, 0.26f, 0.2f}, {spin -= 360, 90, 0}}, 0.75f, 0.7f)
        .Tilt({-8, 0, x * -20}, 0.7f)
        .Wait(0.7f);
  }
  c.Toss(kLooseA, {{0.28f, 0.72f, 0.05f}, {spin - 810, 90, 0}}, 2, 1.5f).Tilt({-16, 0, 0}, 0.4f).Wait(0.9f);
  // The waits of 0.9 and 0.6 add up to the 1.5 seconds of the high toss, so the dust rises just as
  // the hammer comes down.
  c.Look(Eyes::Wide, Mouth::Gasp).Wait(0.6f).Rest(kLeftHand).Rest(kRightHand).Throw(Emote::Dust);

  c.Toss(kLooseA, {{-0.78f, 0.3f, 0.2f}, {spin - 960, 90, 0}}, 0.3f, 0.45f).Event(kPhotoStart);
  Daze(c);
  c.Event(kPhotoEnd).PutAway(kJuggled);
  ShakeOff(c);
}

void MushroomEat(Choreography& c) {
  Inspect(c);
  Pluck(c);
  c.Face(28)
      .Look(Eyes::Open, Mouth::Gasp)
      .Breathe(3, 0.3f, 0.07f)
      .Face(-25)
      .Wait(0.6f)
      .Blink()
      .Face(5)
      .Wait(0.6f);

  c.Event(kPhotoStart).Throw(Emote::Hearts);
  // The shares must fall from bite to bite, since each one sets the size afresh and takes nothing
  // off the last.
  for (float share : {1.15f, 1.0f, 0.8f}) Bite(c, share, 1.1f);
  c.Event(kPhotoEnd).PutAway(kMushroom).Wait(0.7f);
  c.Look(Eyes::Wide, Mouth::Wobbly)
      .Squash(1.15f, 0.1f)
      .Throw(Emote::Sweat)
      .Rock({0, 0, 4}, 6, 0.12f)
      .Wait(0.4f);
  ShakeOff(c);
}

void MushroomRain(Choreography& c) {
  // The umbrella is the mushroom model again, worn and enlarged to 2.6.
  constexpr Parts kCloud{kLooseA, PARTS::RAIN}, kUmbrella{kWorn, PARTS::MUSHROOM};
  for (int i = 0; i < 2; ++i) {
    Pluck(c);
    c.PutAway(kMushroom).Wait(0.4f);
  }
  c.Bring(kCloud, {{-0.9f, 1.45f, 0}})
      .Wait(0.3f)
      .Move(kLooseA, {{0, 1.35f, 0}}, 1)
      .Wait(0.8f)
      .Tilt({-22, 0, 0}, 0.3f)
      .Wait(0.4f);
  Startle(c);
  c.Relax().Face(0).Move(kRightHand, {{0.35f, 0.24f, 0.29f}}, 0.3f);
  c.Bring(kUmbrella, {{0.36f, 0.24f, 0.2f}, {-16, 0, 16}, 2.6f}).Look(Eyes::Open).Wait(0.7f);

  c.Event(kPhotoStart).Look(Eyes::Happy).Squash(0.84f, 0.8f);
  for (int i = 0; i < 2; ++i) c.Throw(Emote::Notes).Rock({0, 0, 4}, 1, 2.2f);
  c.Event(kPhotoEnd).Move(kLooseA, {{0.9f, 1.5f, 0}}, 0.9f).Wait(0.7f).PutAway(kCloud).PutAway(kUmbrella);
  ShakeOff(c);
}

void MushroomSprout(Choreography& c) {
  constexpr Parts kCrop{kHead, PARTS::MUSHROOMMULTI};
  for (int i = 1; i <= 3; ++i) {
    Pluck(c);
    Bite(c, 0.8f, 0.5f);
    // Growth and lift are measured from the normal body and do not add up: the sizes are 1.04,
    // 1.08 and 1.12. That is why 1 and 0 undo them below.
    c.Hide(kMushroom).Grow(1 + 0.04f * i, 0.3f, Ease::Back).Lift(0.01f * i, 0.3f);
  }
  c.Rest(kRightHand).Face(0).Look(Eyes::Open, Mouth::Wobbly).Wait(0.6f).Look(Eyes::Squeezed, Mouth::Wobbly);
  c.Squash(0.75f, 0.8f)
      .Rock({0, 0, 4}, 8, 0.1f)
      .Grow(1, 0.3f)
      .Lift(0, 0.3f)
      .Squash(0.92f, 0.6f, Ease::Elastic);
  c.Show(kCrop).Throw(Emote::Dust).Look(Eyes::Wide, Mouth::Gasp).Wait(0.6f);

  c.Event(kPhotoStart)
      .Move(kLeftHand, {{-0.4f, 0.22f, 0.26f}}, 0.3f)
      .Move(kRightHand, {{0.4f, 0.22f, 0.26f}}, 0.3f);
  c.Throw(Emote::Sweat)
      .Rock({0, 14, 5}, 2, 1)
      .Look(Eyes::Weary, Mouth::Wobbly)
      .Throw(Emote::Sweat)
      .Rock({0, 0, 5}, 1, 2);
  c.Event(kPhotoEnd).PutAway(kCrop);
  ShakeOff(c);
}

void RuneStudy(Choreography& c) {
  StudyRunes(c);
  Startle(c);

  c.Event(kPhotoStart).Face(36).Look(Eyes::Open, Mouth::Gasp).Tilt({6, 0, 0}, 0.4f);
  // The throw is made while the argument is worked out, so the runes fly before the glass moves
  // on.
  for (float height : {0.2f, 0.12f, 0.26f, 0.16f}) Peer(c.Throw(Emote::Runes, kLooseC), height, 1.1f);
  c.Event(kPhotoEnd).Relax().Face(0).Move(kRightHand, kToolReady, 0.3f).Throw(Emote::Sparkle, kHead);
  Cheer(c, 2);
  c.PutAway(kMagnifier);
}

void RuneBoom(Choreography& c) {
  constexpr Parts kBlast{kLooseA, PARTS::RUNEBOOM};
  constexpr Pose kPoking{{-0.1f, 0.3f, 0.62f}}, kDrawnBack{{-0.2f, 0.28f, 0.42f}};
  StudyRunes(c);
  c.PutAway(kMagnifier)
      .Look(Eyes::Happy, Mouth::Laugh)
      .Waggle(kLeftHand, kPoking, kDrawnBack, 3, 0.4f)
      .Rest(kLeftHand);
  c.Look(Eyes::Open, Mouth::Gasp);
  for (int i = 0; i < 3; ++i) c.Throw(Emote::Runes, kLooseC).Throw(Emote::Sparkle, kLooseC).Wait(0.25f);
  Startle(c);

  c.Move(kLooseA, {{0.52f, 0.42f, 0.55f}}).Show(kBlast).Face(0).Event(kPhotoStart);
  c.Tilt({0, 0, 360}, 0.5f, Ease::Out).Lift(0.3f, 0.25f, Ease::Out).Travel({-0.12f, 0, 0}, 0.5f).Wait(0.25f);
  // A full turn looks the same as none, so this snap to zero is not seen. Without it, the next
  // change of tilt would unwind all 360 degrees.
  c.Lift(0, 0.25f, Ease::In).Wait(0.25f).Tilt({}, 0);
  Daze(c);
  c.Event(kPhotoEnd).PutAway(kBlast);
  ShakeOff(c);
  // The somersault carried the body 0.12 to the side, and this brings it back to where it started.
  c.Leap({}, 0.15f);
}

}  // namespace pluvenna::scripts
