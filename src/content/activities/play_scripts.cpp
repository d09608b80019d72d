/*
 * Acts out the swimming, selfie, climbing and fishing activities on a Choreography. Each pair of
 * scripts shares its opening: DiveIn and ClimbOut frame the two swims, Climb takes both climbers
 * up the wall, and Angle runs until something has bitten. What differs comes after that, between
 * kPhotoStart and kPhotoEnd. Places are measured from where the slime began, so an empty Leap or
 * Travel brings it home. A helper leaves its tool out, and the script that called it must put it
 * away.
 */
#include "content/activities/prop_models.h"
#include "content/activities/scripts.h"
#include "content/island/map.h"

namespace pluvenna::scripts {
namespace {

using namespace rig;

// A swimmer floats with its root at the surface, so that is where its ripples spread.
constexpr float kAfloat = -map::kPondDrop - 0.13f;

Vec3 InPond(const Choreography& c, Vec3 offset = {}) { return c.Ahead(map::kSwimDistance, kAfloat) + offset; }

void DiveIn(Choreography& c) {
  // The shadow goes before the leap, as it has no ground to lie on over the pond. The splash
  // follows the leap and so falls on the landing.
  c.Look(Eyes::Happy, Mouth::Laugh).Hop(0.12f).Shadow(false).Leap(InPond(c), 0.9f).Throw(Emote::Splash);
}

void ClimbOut(Choreography& c) {
  // The dive in reverse: the splash is left behind at the take-off, and the shadow returns once
  // the slime is back on the ground.
  c.Face(-110).Wait(0.3f).Throw(Emote::Splash).Leap({}, 0.8f).Shadow(true).Face(0).Throw(Emote::Sweat);
  ShakeOff(c);
}

// Beats the water with one hand and then the other.
void Paddle(Choreography& c, int strokes, float seconds, Emote wake) {
  for (int i = 0; i < strokes; ++i) {
    // The hands swap heights with each stroke, and the body leans to match. The wake comes on
    // strokes 0, 3, 6 and so on, so twelve strokes throw it four times.
    const bool left = i % 2 == 0;
    c.Move(kLeftHand, {{-0.46f, left ? 0.5f : 0.2f, 0.18f}}, seconds);
    c.Move(kRightHand, {{0.46f, left ? 0.2f : 0.5f, 0.18f}}, seconds);
    if (i % 3 == 0) c.Throw(wake);
    c.Tilt({-6, 0, left ? -9 : 9}, seconds).Wait(seconds);
  }
}

constexpr Parts kIceAxe{kRightHand, PARTS::PICK};
constexpr Pose kIceAxeBiting{{0.04f, 0.52f, 0.3f}, {8, 25, 0}};

// Stops 0.42 short of the wall's distance, which leaves room for the body in front of it.
Vec3 OnWall(const Choreography& c, float height) { return c.Ahead(map::kTargetDistance - 0.42f, height); }

// Half turned to the camera, so that the effort shows.
void Climb(Choreography& c, int pulls) {
  constexpr float kPull = 0.3f;
  c.Tilt({-24, 0, 0}, 0.4f).Look(Eyes::Open, Mouth::Gasp).Wait(0.9f);
  c.Relax().Look(Eyes::Open).Bring(kIceAxe, kToolReady).Face(58).Leap(OnWall(c, 0), 0.15f).Shadow(false);
  // Counts from 1 because each pull names a height above the ground: 0.3, 0.6, 0.9 and 1.2 for
  // four pulls.
  for (int pull = 1; pull <= pulls; ++pull) {
    c.Look(Eyes::Open)
        .Squash(1.2f, 0.35f)
        .Move(kRightHand, {{0.04f, 0.72f, 0.22f}, {-30, 25, 0}}, 0.35f)
        .Wait(0.4f);
    c.Move(kRightHand, {{0.04f, 0.74f, 0.3f}, kIceAxeBiting.turn}, 0.1f, Ease::In).Wait(0.1f);
    c.Throw(Emote::Chips, kRightHand).Wait(0.12f).Look(Eyes::Squeezed, Mouth::Frown);
    // The hand sinks from 0.74 to 0.52 while the body rises, both in 0.4 seconds, so the axe seems
    // to stay in the wall and bear the weight.
    c.Travel(OnWall(c, pull * kPull), 0.4f)
        .Squash(0.9f, 0.4f)
        .Move(kRightHand, kIceAxeBiting, 0.4f)
        .Wait(0.5f);
  }
}

constexpr Parts kRod{kRightHand, PARTS::FISHING};
constexpr Pose kRodOut{{0.38f, 0.22f, 0.26f}, {46, 18, 0}};
constexpr Pose kRodUp{{0.42f, 0.2f, 0.1f}, {4, 0, -12}};
constexpr Vec3 kReeledIn{0.62f, 0.5f, 0.15f};

// The dip is the depth below the lake's surface: 0.08 for a nibble, 0.5 for the shark's hiding
// place.
Pose Floating(const Choreography& c, float dip = 0) { return {c.Ahead(1.45f, -map::kLakeDrop - dip)}; }

// Casts, waits, and fights whatever bites.
void Angle(Choreography& c) {
  // The bobber starts at a third of its way and a tenth of its size and grows out to kReeledIn.
  // PackRod plays the same thing backwards.
  c.Bring(kRod, kRodUp).Move(props::kBobber, {.at = kReeledIn / 3.0f, .size = 0.1f});
  c.Move(props::kBobber, {kReeledIn}, 0.3f).Wait(0.7f);
  c.Tilt({-14, 0, 0}, 0.4f).Move(kRightHand, {{0.4f, 0.4f, 0.05f}, {-40, 0, -10}}, 0.4f);
  c.Move(props::kBobber, {{-0.1f, 0.7f, -0.5f}}, 0.45f).Wait(0.5f);
  c.Relax()
      .Move(kRightHand, kRodOut, 0.2f, Ease::Out)
      .Toss(props::kBobber, Floating(c), 0.8f, 0.7f)
      .Wait(0.7f);
  c.Throw(Emote::Ripple, props::kBobber).Look(Eyes::Happy).Throw(Emote::Notes).Rock({0, 0, 6}, 2, 1.2f);
  c.Look(Eyes::Open)
      .Throw(Emote::Ripple, props::kBobber)
      .Waggle(props::kBobber, Floating(c, 0.08f), Floating(c), 2, 0.3f);
  Startle(c);
  c.Look(Eyes::Squeezed, Mouth::Wobbly)
      .Tilt({-20, 0, 0}, 0.2f)
      .Squash(1.12f, 0.2f)
      .Throw(Emote::Splash, props::kBobber);
  c.Waggle(kRightHand, {{0.38f, 0.3f, 0.2f}, {22, 18, 0}}, kRodOut, 4, 0.3f)
      .Throw(Emote::Splash, props::kBobber);
  // The rod is up, but the bobber is still on the water. The caller brings it in with whatever
  // hangs on it.
  c.Relax().Move(kRightHand, kRodUp, 0.25f, Ease::Out);
}

void PackRod(Choreography& c) {
  c.PutAway(kRod).Move(props::kBobber, {.at = kReeledIn / 3.0f, .size = 0.1f}, 0.3f);
}

}  // namespace

void Swim(Choreography& c) {
  c.Face(0)
      .Look(Eyes::Happy)
      .Move(kLeftHand, {{-0.42f, 0.5f, 0.1f}}, 0.3f)
      .Move(kRightHand, {{0.42f, 0.5f, 0.1f}}, 0.3f);
  c.Rock({0, 0, 18}, 2, 0.9f).FaceWork().Wait(0.3f);
  DiveIn(c);
  c.Look(Eyes::Open, Mouth::Laugh).Face(60).Travel(InPond(c, {0.45f, 0, 0}), 2);
  // Six strokes of 0.36 make 2.16 seconds, just enough to cover the 2 seconds of travel.
  Paddle(c, 6, 0.36f, Emote::Ripple);
  c.Look(Eyes::Wide, Mouth::Wobbly).Face(0).Rest(kLeftHand).Rest(kRightHand).Relax().Wait(0.6f);
  // Sinks in 0.9 seconds and stays under for another half second before it bobs up, a little lower
  // than it swam.
  c.Lift(-0.62f, 0.9f, Ease::In).Throw(Emote::Ripple).Wait(1.4f).Lift(-0.04f, 0.3f, Ease::Back);

  c.Look(Eyes::Squeezed, Mouth::Gasp).Event(kPhotoStart);
  // Two runs of twelve short strokes fill about four seconds of photo time, and the face changes
  // between them.
  Paddle(c, 12, 0.17f, Emote::Splash);
  c.Look(Eyes::Wide, Mouth::Gasp);
  Paddle(c, 12, 0.17f, Emote::Splash);
  c.Event(kPhotoEnd)
      .Look(Eyes::Weary, Mouth::Wobbly)
      .Lift(0, 0.3f)
      .Face(-70)
      .Travel(InPond(c, {-0.3f, 0, -0.2f}), 1.4f);
  Paddle(c, 3, 0.45f, Emote::Ripple);
  c.Relax().Rest(kLeftHand).Rest(kRightHand);
  ClimbOut(c);
}

void SwimTube(Choreography& c) {
  constexpr Parts kRing{kWorn, PARTS::TUBE};
  c.Face(0).Bring(kRing, {{0, 0.95f, 0}}).Look(Eyes::Open, Mouth::Gasp).Wait(0.7f);
  // The ring was brought in above the head and drops from 0.95 to 0.11, where it stays until the
  // slime is out of the water.
  c.Move(kWorn, {{0, 0.11f, 0}, {6, 0, 0}}, 0.5f, Ease::Bounce)
      .Squash(1.15f, 0.2f)
      .Wait(0.5f)
      .Relax()
      .FaceWork()
      .Wait(0.5f);
  DiveIn(c);
  c.Lift(0.06f, 0.3f).Look(Eyes::Open, Mouth::Laugh).Travel(InPond(c, {0.35f, 0, 0.25f}), 2.2f);
  Paddle(c, 6, 0.36f, Emote::Ripple);
  // Spins once round and then sets the facing to 0 in no time, which looks the same. Otherwise the
  // turn in ClimbOut would start from -360 and spin the slime back.
  c.Look(Eyes::Squeezed, Mouth::Laugh)
      .Face(-360, 1.5f)
      .Throw(Emote::Splash)
      .Travel(InPond(c), 1.5f)
      .Wait(1.5f)
      .Face(0, 0);

  c.Look(Eyes::Happy, Mouth::Laugh).Event(kPhotoStart);
  for (int i = 0; i < 2; ++i) {
    c.Throw(Emote::Notes);
    Paddle(c, 4, 0.55f, Emote::Ripple);
  }
  c.Event(kPhotoEnd).Relax().Lift(0, 0.3f).Rest(kLeftHand).Rest(kRightHand);
  ClimbOut(c);
  c.PutAway(kRing);
}

void Selfie(Choreography& c) {
  constexpr Parts kFlower{kWorn, PARTS::FLOWER}, kCamera{kRightHand, PARTS::CAMERA},
      kPicture{kLooseA, PARTS::PICTURE};
  constexpr Pose kHeldOut{{0.46f, 0.24f, 0.16f}, {22, -42, -24}};
  // A snap takes 1.2 seconds, with the flash in the middle. The flash comes from kLooseC, which is
  // therefore placed beside the camera before the first one.
  const auto snap = [&](Vec3 pose, Eyes eyes, Mouth mouth) {
    c.Tilt(pose, 0.3f, Ease::Back).Look(eyes, mouth).Wait(0.6f).Throw(Emote::Sparkle, kLooseC).Wait(0.6f);
  };
  c.Move(kLooseC, {{0.62f, 0.5f, 0.2f}}).Bring(kCamera, kHeldOut).Wait(0.6f);
  snap({0, 0, 0}, Eyes::Open, Mouth::Smile);
  c.Look(Eyes::Weary, Mouth::Frown).Rock({0, 16, 0}, 2, 0.5f).Wait(0.4f);
  c.Look(Eyes::Open, Mouth::Gasp)
      .Face(-25)
      .Tilt({20, 0, 0}, 0.3f)
      .Move(kLeftHand, {{-0.3f, 0.2f, 0.45f}}, 0.3f)
      .Wait(0.6f);
  c.Bring(kFlower, {{-0.3f, 0.26f, 0.5f}}).Wait(0.6f).Relax().Face(8).Look(Eyes::Happy);
  // The flower and the left hand rise together in 0.6 seconds, so the hand seems to put it on,
  // although the flower moves in its own slot.
  c.Move(kWorn, {{-0.28f, 0.53f, 0.23f}, {0, -25, 20}}, 0.6f)
      .Move(kLeftHand, {{-0.38f, 0.45f, 0.2f}}, 0.6f)
      .Wait(0.9f);

  c.Move(kLeftHand, {{-0.36f, 0.22f, 0.3f}}, 0.3f).Event(kPhotoStart);
  snap({0, 8, -10}, Eyes::Happy, Mouth::Laugh);
  c.Bring(kPicture, {{-0.66f, 0.5f, 0.1f}, {0, 0, 12}}).Throw(Emote::Hearts);
  snap({-6, 12, 9}, Eyes::Open, Mouth::Laugh);
  // The picture drifts for 2 seconds behind the next two snaps, which last 2.4.
  c.Move(kLooseA, {{-0.66f, 0.55f, 0.1f}, {0, 0, -8}}, 2);
  snap({0, 4, -8}, Eyes::Squeezed, Mouth::Laugh);
  snap({-4, 10, 6}, Eyes::Happy, Mouth::Smile);
  c.Event(kPhotoEnd).PutAway(kCamera).Face(-35);
  Cheer(c, 2);
  c.PutAway(kPicture).PutAway(kFlower);
}

void ClimbSlip(Choreography& c) {
  Climb(c, 4);
  // Climb ended at a height of 1.2. The axe loses its hold and the body drops to 1.05 before the
  // long slide begins.
  c.Look(Eyes::Wide, Mouth::Gasp)
      .Throw(Emote::Chips)
      .Travel(OnWall(c, 1.05f), 0.12f, Ease::In)
      .Face(20)
      .Wait(0.4f);

  // The slide takes 4 seconds, one for each round of the loop below. In a round, the tilt lasts
  // one second and so do the four waves of 0.25.
  c.Event(kPhotoStart).Travel(OnWall(c, 0.45f), 4, Ease::Linear).Squash(1.16f, 0.4f);
  c.Move(kRightHand, {{0.22f, 0.5f, 0.3f}, {6, 70, 0}}, 0.3f);
  for (int i = 0; i < 4; ++i) {
    c.Look(i % 2 ? Eyes::Squeezed : Eyes::Wide, Mouth::Gasp)
        .Throw(Emote::Sweat)
        .Throw(Emote::Chips, kRightHand);
    c.Tilt({0, 0, i % 2 ? -4 : -13}, 1)
        .Waggle(kLeftHand, {{-0.42f, 0.62f, 0.1f}}, {{-0.46f, 0.3f, 0.1f}}, 4, 0.25f);
  }
  // Drops the last 0.45 in a quarter of a second. The wait lasts as long as the fall, so the
  // shadow and the dust come on landing.
  c.Event(kPhotoEnd).PutAway(kIceAxe).Rest(kLeftHand).Face(0).Travel({}, 0.25f, Ease::In).Wait(0.25f);
  c.Shadow(true).Throw(Emote::Dust);
  Daze(c);
  ShakeOff(c);
}

void ClimbFlag(Choreography& c) {
  constexpr Parts kFlag{kLooseA, PARTS::FLAG};
  // Lies 0.42 beyond the wall's distance, just as far as OnWall stays in front of it, so the slime
  // stands on the top and not on the edge.
  const Vec3 summit = c.Ahead(map::kTargetDistance + 0.42f, map::kClimbHeight);
  const Pose planted{summit + Vec3(0.52f, 0, 0), {0, 90, 0}};
  Climb(c, 4);
  c.Look(Eyes::Open, Mouth::Laugh).PutAway(kIceAxe).Leap(summit, 0.5f).Shadow(true).Face(35).Wait(0.4f);
  // The flag appears 0.3 above its place. It is then driven down in 0.1 seconds together with the
  // hand, and the chips fly when it is in.
  c.Bring(kFlag, {planted.at + kUp * 0.3f, planted.turn})
      .Move(kRightHand, {{0.42f, 0.5f, 0.26f}}, 0.3f)
      .Wait(0.6f);
  c.Move(kLooseA, planted, 0.1f, Ease::In)
      .Move(kRightHand, {{0.42f, 0.25f, 0.26f}}, 0.1f)
      .Squash(0.8f, 0.1f)
      .Wait(0.1f);
  c.Throw(Emote::Chips, kLooseA).Relax().Face(0).Wait(0.3f);

  c.Event(kPhotoStart)
      .Move(kLeftHand, {{-0.43f, 0.5f, 0.12f}}, 0.3f)
      .Move(kRightHand, {{0.4f, 0.5f, 0.2f}}, 0.3f);
  for (int i = 0; i < 2; ++i) {
    c.Throw(Emote::Hearts);
    Cheer(c, 3);
  }
  c.Event(kPhotoEnd).PutAway(kFlag).Face(-60).Wait(0.4f).Shadow(false).Leap({}, 0.9f).Shadow(true).Throw(
      Emote::Dust);
}

void FishCatch(Choreography& c) {
  // The fish sits in the bobber's own slot, so whatever moves the bobber carries the fish along.
  constexpr Parts kFish{props::kBobber, PARTS::FISH01};
  constexpr Vec3 kDangling{0.6f, 0.6f, 0.2f};
  Angle(c);
  c.Show(kFish)
      .Toss(props::kBobber, {kDangling}, 0.7f, 0.7f)
      .Look(Eyes::Wide, Mouth::Gasp)
      .Face(14)
      .Wait(0.9f);

  c.Event(kPhotoStart).Look(Eyes::Open, Mouth::Laugh).Move(kLeftHand, {{-0.43f, 0.48f, 0.12f}}, 0.3f);
  c.Throw(Emote::Sparkle, props::kBobber).Breathe(2, 0.7f, 0.08f).Throw(Emote::Hearts);
  Cheer(c, 4);
  c.Event(kPhotoEnd).Wait(0.3f);
  // PackRod shrinks the bobber, and the fish with it, in 0.3 seconds. Hiding the fish waits for
  // that, or it would vanish at full size.
  PackRod(c);
  c.Wait(0.3f).Hide(kFish);
}

void FishShark(Choreography& c) {
  constexpr Parts kShark{kLooseB, PARTS::SHARK};
  constexpr float kSize = 0.9f;
  const Vec3 deep = Floating(c, 0.5f).at;
  Angle(c);
  c.Toss(props::kBobber, {kReeledIn}, 0.5f, 0.5f)
      .Wait(0.6f)
      .Look(Eyes::Weary, Mouth::Frown)
      .Face(0)
      .Wait(0.6f);
  PackRod(c);
  // Marks the water where the line went in. The shark's plunge at the end uses this point for its
  // splash too.
  c.Wait(0.5f).Move(kLooseC, Floating(c)).Throw(Emote::Splash, kLooseC);
  // The shark is placed below the surface before it is shown, so it first comes into sight as it
  // leaps.
  c.Move(kLooseB, {deep, {-80, -90, 0}, kSize}).Show(kShark);
  c.Toss(kLooseB, {{0.27f, 0.42f, 0.2f}, {18, -84, 0}, kSize}, 0.9f, 0.7f).Wait(0.7f);

  c.Squash(0.7f, 0.08f).Wait(0.08f).Squash(1.1f, 0.5f, Ease::Elastic).Event(kPhotoStart);
  for (int i = 0; i < 4; ++i) {
    c.Look(i % 2 ? Eyes::Squeezed : Eyes::Wide, Mouth::Gasp)
        .Throw(Emote::Sweat)
        .Tilt({0, -14, i % 2 ? 4 : 11}, 0.5f);
    c.Move(kLooseB, {{0.25f, 0.44f, 0.2f}, {i % 2 ? 18 : 30, -84, 0}, kSize}, 1);
    c.Waggle(kLeftHand, {{-0.44f, 0.56f, 0.12f}}, {{-0.47f, 0.22f, 0.12f}}, 4, 0.25f);
  }
  // The pitch runs on from 18 to -280 degrees, which turns the shark over backwards on its way
  // down. A target of 80 would look the same at the end but turn it by only 62.
  c.Event(kPhotoEnd).Rest(kLeftHand).Toss(kLooseB, {deep, {-280, -90, 0}, kSize}, 1, 0.8f).Relax().Wait(0.7f);
  // The wait of 0.7 before this and the 0.1 after it make up the 0.8 of the toss, so the shark is
  // hidden only when it is deep under.
  c.Throw(Emote::Splash, kLooseC)
      .Wait(0.1f)
      .Hide(kShark)
      .Look(Eyes::Weary, Mouth::Wobbly)
      .Squash(0.8f, 0.5f)
      .Wait(1.2f);
}

}  // namespace pluvenna::scripts
