/*
 * Acts out the mining, logging and digging captions as timed commands to a Choreography. Each
 * script brings out a tool, works with it, plays its joke between the two photo events, and clears
 * its props away. The durations of moves are matched by the waits that follow, so changing one
 * usually means changing the other. When a tool leaves the hand, the hand's prop is hidden and a
 * second one of the same kind is shown on a loose point of the rig. Within a script the loose
 * points keep their places, so later effects can be thrown from them.
 */
#include "content/activities/scripts.h"
#include "content/island/map.h"

namespace pluvenna::scripts {
namespace {

using namespace rig;

constexpr Parts kPickaxe{kRightHand, PARTS::HOE};
constexpr Parts kAxe{kRightHand, PARTS::AXE};
constexpr Parts kShovel{kRightHand, PARTS::SHOWVEL};
// The heap sits on its own loose point, because Dig scales that point to make it grow. The coin
// uses kLooseA, and kLooseC marks the hole.
constexpr Parts kHeap{kLooseB, PARTS::SHOWVELDIST};

// Leans far back for a blow with all its might, and trembles there.
void WindUp(Choreography& c) {
  // Ends with the tool still raised and the body still stretched, so the caller has to follow it
  // with the blow and a Relax.
  c.Look(Eyes::Squeezed, Mouth::Frown).Tilt({-24, 10, 0}, 0.6f).Squash(1.25f, 0.6f);
  constexpr Pose kOverhead{{0.3f, 0.66f, 0.1f}, {-45, 25, -8}, kToolReady.size};
  c.Move(kRightHand, kOverhead, 0.6f).Wait(0.6f);
  // The tremble is a pitch that swings between -45 and -53 degrees, with the hand staying in
  // place.
  c.Waggle(kRightHand, {kOverhead.at, {-53, 25, -8}, kOverhead.size}, kOverhead, 4, 0.12f);
}

// The blade is at the top of the shovel's model, so a pitch of 150 degrees points it down at the
// ground.
constexpr Pose kShovelUp{{0.4f, 0.42f, 0.24f}, {150, -20, 0}};

// Each spadeful makes the heap larger.
void Dig(Choreography& c, int times) {
  // Needs at least one spadeful, as the heap is first shown inside the loop. Leaves the shovel and
  // the heap out for the caller to put away.
  constexpr Vec3 kHeapPlace{0.68f, 0, -0.12f};
  c.Bring(kShovel, kShovelUp)
      .Move(kLooseC, {c.Ahead(0.6f, 0.05f)})
      .Move(kLooseB, {.at = kHeapPlace, .size = 0.05f})
      .Wait(0.6f);
  for (int i = 1; i <= times; ++i) {
    c.Look(Eyes::Open)
        .Squash(1.12f, 0.3f)
        .Move(kRightHand, {{0.36f, 0.5f, 0.3f}, {155, -30, 0}}, 0.3f)
        .Wait(0.32f);
    c.Squash(0.82f, 0.12f, Ease::In).Tilt({10, 0, 0}, 0.12f);
    c.Move(kRightHand, {{0.26f, 0.32f, 0.42f}, {135, -40, 0}}, 0.12f, Ease::In).Wait(0.12f);
    // The downstroke takes the 0.12 seconds just waited for, so the chips fly as the blade lands.
    c.Look(Eyes::Squeezed).Throw(Emote::Chips, kLooseC).Wait(0.2f);
    c.Relax().Move(kRightHand, {{0.42f, 0.3f, 0.2f}, {60, 25, 0}}, 0.25f, Ease::Out).Wait(0.25f);
    if (i == 1) c.Show(kHeap);
    // The size depends on the share of the work done, so the heap ends at 1 for any number of
    // spadefuls. With five of them it goes 0.48, 0.61, 0.74, 0.87, 1.
    c.Move(kLooseB, {.at = kHeapPlace, .size = Lerp(0.35f, 1, static_cast<float>(i) / times)}, 0.3f,
           Ease::Back)
        .Wait(0.15f);
  }
  c.Look(Eyes::Open).Move(kRightHand, kShovelUp, 0.3f);
}

// Leaves the slime squashed and turned away from its work. Callers go on with Relax, and need
// FaceWork before they strike again.
void Pant(Choreography& c) {
  c.Look(Eyes::Weary, Mouth::Gasp).Face(0).Squash(0.86f, 0.3f).Throw(Emote::Sweat).Breathe(2, 0.6f, 0.09f);
}

}  // namespace

void MineGem(Choreography& c) {
  constexpr Parts kGem{kLooseA, PARTS::DIAMOND};
  c.Bring(kPickaxe, kToolReady).Wait(0.6f);
  Strike(c, 5);
  c.Bring(kGem, {c.Ahead(map::kTargetDistance, 0.5f)}).Throw(Emote::Sparkle, kLooseA).PutAway(kPickaxe);
  c.Look(Eyes::Open, Mouth::Laugh)
      .Wait(0.7f)
      .Face(0)
      .Toss(kLooseA, {{0, 0.76f, 0.1f}, {0, 0, 200}}, 0.6f, 0.65f)
      .Wait(0.65f);
  c.Look(Eyes::Squeezed, Mouth::Wobbly)
      .Squash(0.65f, 0.07f)
      .Toss(kLooseA, {{0.55f, 0.14f, 0.5f}, {0, 0, -90}}, 0.4f, 0.55f);
  // Together these waits last the 0.55 seconds of the bounce, so the gem is down before the photo
  // moment starts.
  c.Wait(0.1f).Relax().Wait(0.45f);

  // The gem tumbles right across the picture, and the slime's gaze goes after it.
  constexpr int kTumbles = 6;
  c.Event(kPhotoStart).Face(35, 0.2f).Look(Eyes::Wide, Mouth::Gasp);
  c.Move(kLeftHand, {{-0.4f, 0.36f, 0.3f}}, 0.3f).Move(kRightHand, {{0.4f, 0.36f, 0.3f}}, 0.3f);
  for (int i = 1; i <= kTumbles; ++i) {
    // Starts from the 0.55 where the bounce left the gem. The first tumble ends at about 0.35 and
    // the last at -0.66, inside the picture's 0.85. The slime faces 55 times that, from 19 to -36
    // degrees.
    const float x = Lerp(0.55f, -0.66f, static_cast<float>(i) / kTumbles);
    c.Throw(i % 2 ? Emote::Sparkle : Emote::Sweat, i % 2 ? kLooseA : kRoot).Face(x * 55, 0.65f);
    // The roll goes on from the -90 degrees of the bounce, by 165 more for each tumble.
    c.Toss(kLooseA, {{x, 0.16f, 0.5f}, {0, 0, 165.0f * i - 90}}, 0.13f, 0.65f).Wait(0.65f);
  }
  c.Event(kPhotoEnd).Leap({-0.35f, 0, 0.25f}, 0.3f).PutAway(kGem).Face(0).Throw(Emote::Hearts);
  Cheer(c, 2);
  // Returns from the leap towards the gem, since a script has to end where it began.
  c.Leap({}, 0.2f);
}

void MineStuck(Choreography& c) {
  constexpr Parts kStuck{kLooseA, PARTS::HOE};
  constexpr Pose kInGround{{-0.24f, 0.27f, 0.4f}, {116, -122, 0}, kToolReady.size};
  // Just 0.04 higher and 4 degrees further than kInGround, so the pickaxe strains without coming
  // loose.
  constexpr Pose kStrained{{-0.26f, 0.31f, 0.4f}, {120, -122, 0}, kToolReady.size};
  c.Bring(kPickaxe, kToolReady).Wait(0.6f);
  Strike(c, 4);
  WindUp(c);
  // The blow is so wild that it swings the slime round, and misses the ore.
  c.Face(-16, 0.1f);
  c.Tilt({16, 0, 0}, 0.1f, Ease::In)
      .Squash(0.7f, 0.1f)
      .Move(kRightHand, {{-0.14f, 0.3f, 0.48f}, {106, -70, 0}}, 0.1f, Ease::In);
  // The swap waits for the blow to end, and the loose pickaxe is moved into place before it is
  // shown. Both have the size of kToolReady, so it doesn't jump.
  c.Wait(0.1f).Hide(kPickaxe).Move(kLooseA, kInGround).Show(kStuck).Move(kLooseC, {{-0.62f, 0.05f, 0.16f}});
  c.Throw(Emote::Chips, kLooseC).Throw(Emote::Dust).Relax().Wait(0.5f);
  Startle(c);

  c.Event(kPhotoStart)
      .Move(kLeftHand, {{-0.27f, 0.2f, 0.42f}}, 0.2f)
      .Move(kRightHand, {{-0.15f, 0.23f, 0.46f}}, 0.2f);
  for (int i = 0; i < 3; ++i) {
    c.Look(Eyes::Squeezed, Mouth::Wobbly).Tilt({-4, 0, -11}, 0.25f).Squash(1.22f, 0.25f).Throw(Emote::Sweat);
    c.Waggle(kLooseA, kStrained, kInGround, 6, 0.16f).Relax().Look(Eyes::Weary, Mouth::Gasp).Wait(0.45f);
  }
  c.Event(kPhotoEnd)
      .Look(Eyes::Wide, Mouth::Gasp)
      .Throw(Emote::Chips, kLooseC)
      .Rest(kLeftHand)
      .Rest(kRightHand);
  // The backward flip ends at -360 degrees, which looks the same as no tilt. Setting it to zero in
  // no time keeps the next tilt from unwinding a whole turn.
  c.Toss(kLooseA, {{0, 0.9f, 0}, {-400, -90, 0}, 0.05f}, 0.8f, 0.8f)
      .Tilt({-360, 0, 0}, 0.6f)
      .Hop(0.5f)
      .Tilt({}, 0)
      .Hide(kStuck);
  ShakeOff(c);
}

void LogSweat(Choreography& c) {
  constexpr Parts kHanky{kLeftHand, PARTS::HANKY};
  constexpr Pose kAtTemple{{-0.3f, 0.47f, 0.28f}, {-25, -30, 0}},
      kAtBrow{{-0.08f, 0.54f, 0.3f}, {-35, -5, -15}};
  c.Bring(kAxe, kToolReady).Wait(0.6f);
  Strike(c, 5);
  Pant(c);
  c.Relax()
      .Move(kRightHand, {{0.46f, 0.26f, 0.16f}, {0, 70, 0}, kToolReady.size}, 0.3f)
      .Bring(kHanky, kAtTemple)
      .Wait(0.4f);

  c.Event(kPhotoStart);
  for (int i = 0; i < 4; ++i) {
    c.Look(i < 2 ? Eyes::Weary : Eyes::Happy, Mouth::Gasp)
        .Throw(Emote::Sweat)
        .Waggle(kLeftHand, kAtBrow, kAtTemple, 2, 0.52f);
  }
  // Pant turned the slime away from the tree, so it has to face its work again before the last two
  // strikes.
  c.Event(kPhotoEnd).PutAway(kHanky).Look(Eyes::Happy, Mouth::Laugh).Hop(0.15f).FaceWork();
  Strike(c, 2);
  c.PutAway(kAxe);
}

void LogLostAxe(Choreography& c) {
  constexpr Parts kFlying{kLooseA, PARTS::AXE};
  c.Bring(kAxe, kToolReady).Wait(0.6f);
  Strike(c, 4);
  WindUp(c);
  c.Hide(kAxe).Move(kLooseA, {{0, 0.7f, -0.2f}, {-55, 90, 0}}).Show(kFlying);
  // The axe is still flying while the slime finishes its swing empty-handed and takes a second to
  // notice.
  c.Toss(kLooseA, {{-0.55f, 0.5f, -0.1f}, {-720, 90, 0}, 0.85f}, 1.6f, 1.9f);
  c.Relax()
      .Move(kRightHand, {{0.35f, 0.3f, 0.36f}}, 0.11f, Ease::In)
      .Wait(0.4f)
      .Look(Eyes::Open, Mouth::Gasp)
      .Wait(0.6f);
  Startle(c);

  // It dwindles instead of really going far, so that it stays in the picture.
  c.Event(kPhotoStart).Move(kLooseA, {{-0.7f, 0.55f, -0.3f}, {-2400, 90, 0}, 0.45f}, 4.2f, Ease::Linear);
  c.Face(-42, 0.5f)
      .Tilt({-14, 0, 0}, 0.5f)
      .Look(Eyes::Weary, Mouth::Frown)
      .Rest(kRightHand)
      .Throw(Emote::Sweat);
  // Four waves of 1.05 seconds add up to the 4.2 of the axe's flight.
  c.Waggle(kLeftHand, {{-0.3f, 0.5f, 0.42f}}, {{-0.36f, 0.36f, 0.42f}}, 4, 1.05f);
  c.Event(kPhotoEnd).PutAway(kFlying).Throw(Emote::Sparkle, kLooseA).Rest(kLeftHand).Wait(0.6f);
  c.Face(0).Tilt({8, 0, 0}, 0.6f).Squash(0.72f, 0.9f).Wait(1.5f);
}

void DigMilk(Choreography& c) {
  constexpr Parts kMilk{kLeftHand, PARTS::MILK};
  constexpr Pose kGulping{{-0.21f, 0.2f, 0.5f}, {0, 14, -82}};
  Dig(c, 5);
  Pant(c);
  c.Relax().Bring(kMilk, {{-0.46f, 0.28f, 0.2f}}).Look(Eyes::Open, Mouth::Laugh).Wait(0.8f);

  c.Event(kPhotoStart)
      .Move(kLeftHand, kGulping, 0.4f)
      .Tilt({-12, 0, -5}, 0.4f)
      .Look(Eyes::Happy, Mouth::Gasp);
  c.Breathe(5, 0.5f, 0.07f).Relax().Move(kLeftHand, {{-0.47f, 0.42f, 0.16f}, {0, 0, 14}}, 0.3f, Ease::Back);
  c.Look(Eyes::Squeezed, Mouth::Laugh).Throw(Emote::Sparkle, kLeftHand).Rock({0, 0, 6}, 2, 0.8f);
  c.Event(kPhotoEnd).PutAway(kMilk).PutAway(kShovel).PutAway(kHeap).Hop(0.2f);
}

void DigCoin(Choreography& c) {
  constexpr Parts kCoin{kLooseA, PARTS::COIN};
  constexpr Vec3 kAloft{-0.6f, 0.58f, 0.15f};
  Dig(c, 6);
  c.Throw(Emote::Sparkle, kLooseC);
  Startle(c);
  // The coin appears just above the point where Dig set kLooseC, so it seems to come out of the
  // hole.
  c.Bring(kCoin, {c.Ahead(0.6f, 0.1f)})
      .Wait(0.2f)
      .Toss(kLooseA, {kAloft, {0, 720, 0}}, 0.9f, 0.9f)
      .Face(-12, 0.9f)
      .Wait(0.9f);

  c.Event(kPhotoStart).Move(kLeftHand, {{-0.5f, 0.36f, 0.22f}}, 0.3f).Look(Eyes::Open, Mouth::Laugh);
  for (int i = 0; i < 3; ++i) {
    // The coin was left at two full turns, 720 degrees, and now sways 30 to either side of that. A
    // sway of 1.3 seconds fits within two cheers of about two thirds of a second each.
    c.Throw(Emote::Sparkle, kLooseA).Move(kLooseA, {kAloft, {0, i % 2 ? 750 : 690, 0}}, 1.3f);
    Cheer(c, 2);
  }
  // The coin shrinks as it drops into the slime, and is hidden once the toss is over.
  c.Event(kPhotoEnd).Toss(kLooseA, {{0, 0.3f, 0}, {0, 1080, 0}, 0.3f}, 0.5f, 0.5f).Wait(0.5f).Hide(kCoin);
  c.Squash(0.8f, 0.08f).Wait(0.08f).Relax().PutAway(kShovel).PutAway(kHeap).Wait(0.4f);
}

}  // namespace pluvenna::scripts
