/*
 * Scripts the slimes' movements as code and gathers them in one animator controller. Each script
 * writes its moves to a Choreography, which BuildAnimations finishes into a named clip and adds as
 * a state. Moves on different channels overlap, and the waits between them set the rhythm, so
 * changing one duration usually means changing its neighbours. A looping script has to end in the
 * pose that it starts in, or the slime jerks at the seam.
 */
#include "content/slimes/slime_clips.h"

#include "content/activities/repertoire.h"
#include "content/slimes/choreography.h"
#include "core/slime/slime_anim.h"
#include "engine/animation/animator.h"

namespace pluvenna {
namespace {

constexpr const char* kIntroJump = "Jump";
// A newborn springs this high out of the magic tree's seed.
constexpr float kBirthLeap = 1.7f;
// It is put down side-on, and has to turn this far to greet the player.
constexpr float kBirthTurn = 65;

// One bound of a walk. It begins and ends squashed on the ground, so that bounds run into each other.
void Bound(Choreography& c, float height, float seconds, Vec3 lean) {
  // The waits add up to `seconds`. At 0.56 the ground phase is 0.0784 and the air phase 0.2016;
  // the stretch ends just as the return to 1 begins, and the lift and lean both turn back at half
  // time.
  const float ground = 0.14f * seconds, air = seconds / 2 - ground;
  // A higher bound squashes and stretches more: a height of 0.2 gives 0.8 and then 1.2.
  const float squashed = 0.92f - 0.6f * height;
  c.Squash(squashed, 0).Squash(2 - squashed, 2 * ground).Tilt(lean, seconds / 2).Wait(ground);
  c.Lift(height, air, Ease::Out).Wait(ground).Squash(1, air).Wait(air - ground);
  c.Lift(0, air, Ease::In).Tilt({}, seconds / 2).Wait(air);
  c.Squash(squashed, ground, Ease::Out).Wait(ground);
}

void Idle(Choreography& c) {
  c.Breathe(1).Blink();
  c.Tilt({0, 16, -4}, 0.45f).Breathe(1).Blink().Tilt({0, -14, 4}, 0.6f).Breathe(1);
  c.Tilt({}, 0.45f).Breathe(1).Blink().Wait(0.3f).Blink().Breathe(1);
}

void Walk(Choreography& c) {
  for (int i = 0; i < 5; ++i) {
    if (i == 3) c.Blink();
    Bound(c, 0.2f, 0.56f, {-7, 0, 0});
  }
}

// Small, quick steps from side to side.
void Waddle(Choreography& c) {
  // The count is even, so the lean still alternates when the last step, to one side, is followed
  // by the first of the next round.
  for (int i = 0; i < 8; ++i) {
    if (i == 5) c.Blink();
    Bound(c, 0.075f, 0.33f, i % 2 ? Vec3(0, 7, -13) : Vec3(0, -7, 13));
  }
}

void Somersault(Choreography& c) {
  constexpr float kAir = 0.66f;
  Bound(c, 0.16f, 0.5f, {-7, 0, 0});
  c.Look(Eyes::Squeezed, Mouth::Laugh).Squash(1.15f, 0.1f).Wait(0.06f);
  // The turn lasts exactly as long as the two halves of the flight. The tilt can then snap from
  // 360 to 0 unseen, where a timed return would spin the slime backwards.
  c.Tilt({360, 0, 0}, kAir).Lift(0.55f, kAir / 2, Ease::Out).Wait(kAir / 2);
  c.Squash(1, kAir / 2).Lift(0, kAir / 2, Ease::In).Wait(kAir / 2).Tilt({}, 0);
  // Bound starts at 0.92 - 0.6 * 0.16 = 0.824, so landing at 0.82 hides the seam of the loop.
  c.Look(Eyes::Happy, Mouth::Laugh).Squash(0.82f, 0.08f, Ease::Out).Wait(0.08f);
}

// Birth begins at the same size of 0.05, and neither state fades in, so the change from one to the
// other does not show. The wait gives the clip a length to loop over.
void Unborn(Choreography& c) { c.Shadow(false).Grow(0.05f, 0).Wait(1); }

void Birth(Choreography& c) {
  c.Face(kBirthTurn, 0).Look(Eyes::Happy).Grow(0.05f, 0).Throw(Emote::Sparkle, rig::kBody);
  c.Grow(1.5f, 0.45f, Ease::Back).Lift(kBirthLeap, 0.8f, Ease::Out).Tilt({0, 720, 0}, 0.9f, Ease::Out);
  c.Wait(0.9f).Tilt({}, 0).Look(Eyes::Wide, Mouth::Gasp).Wait(0.2f);
  c.Grow(1, 0.45f).Squash(1.3f, 0.4f).Lift(0, 0.45f, Ease::In).Wait(0.45f);
  c.Look(Eyes::Squeezed, Mouth::Wobbly).Throw(Emote::Dust).Squash(0.5f, 0.08f, Ease::Out).Wait(0.16f);
  c.Relax(0.8f).Wait(0.35f).Look(Eyes::Open).Rock({0, 24, 0}, 1, 0.8f).Blink().Wait(0.3f);
  c.Look(Eyes::Happy, Mouth::Laugh).Throw(Emote::Hearts).Hop(0.35f).Hop(0.35f).Wait(0.2f);
  // Comes last, after the hops, so that whoever listens for it is not told before the greeting is
  // over.
  c.Event(slime_event::kCreateEnd);
}

void Squish(Choreography& c) {
  c.Look(Eyes::Squeezed, Mouth::Laugh).Squash(0.58f, 0.07f, Ease::Out).Wait(0.1f);
  // The two waits add up to the 0.8 seconds of the elastic return, with the change of face partway
  // through it.
  c.Squash(1, 0.8f, Ease::Elastic).Wait(0.3f).Look(Eyes::Happy, Mouth::Laugh).Wait(0.5f);
}

void Giggle(Choreography& c) {
  c.Look(Eyes::Happy, Mouth::Laugh)
      .Squash(1.14f, 0.08f, Ease::Out)
      .Rock({0, 0, 15}, 2, 0.26f)
      .Relax()
      .Wait(0.4f);
}

void Twirl(Choreography& c) {
  c.Look(Eyes::Happy, Mouth::Laugh).Tilt({0, 360, 0}, 0.55f).Hop(0.28f).Tilt({}, 0).Wait(0.3f);
}

// With `seconds` at 0 the hands are up from the first frame, so a looping clip never shows them
// coming out of the body again.
void RaiseHands(Choreography& c, float height, float seconds) {
  c.Move(rig::kLeftHand, {{-0.43f, height, 0.12f}}, seconds)
      .Move(rig::kRightHand, {{0.43f, height, 0.12f}}, seconds);
}

void Riding(Choreography& c) {
  c.Shadow(false).Look(Eyes::Open, Mouth::Laugh).Rock({0, 0, 5}, 1, 1.2f).Blink().Breathe(1, 1, 0.06f);
  c.Look(Eyes::Happy, Mouth::Laugh);
  RaiseHands(c, 0.48f, 0.25f);
  c.Rock({0, 0, 8}, 2, 0.8f).Rest(rig::kLeftHand).Rest(rig::kRightHand).Wait(0.4f);
}

void RainDance(Choreography& c) {
  c.Look(Eyes::Happy, Mouth::Laugh);
  RaiseHands(c, 0.46f, 0);
  for (float lean : {12.0f, -12.0f}) Bound(c, 0.42f, 0.7f, {-10, 0, lean});
}

void Stargaze(Choreography& c) {
  constexpr float kUpwards = -26, kSway = 1.3f;
  c.Look(Eyes::Open, Mouth::Gasp).Tilt({kUpwards, -24, 5}, 0).Squash(1.06f, 0);
  RaiseHands(c, 0.44f, 0);
  c.Tilt({kUpwards, 24, -5}, kSway).Wait(kSway).Hop(0.18f).Squash(1.06f, 0.3f);
  c.Tilt({kUpwards, -24, 5}, kSway).Wait(kSway);
}

void Windswept(Choreography& c) {
  constexpr float kGust = 0.45f;
  c.Look(Eyes::Happy, Mouth::Laugh).Tilt({-12, 0, 14}, 0).Lift(0.04f, 0);
  RaiseHands(c, 0.36f, 0);
  // Each lift spans two gusts while tilt and squash change with every gust. After four gusts, 1.8
  // seconds, the tilt, height and squash are back where the loop starts.
  c.Tilt({-18, 8, -4}, kGust).Lift(0.16f, 2 * kGust).Squash(1.14f, kGust).Wait(kGust);
  c.Tilt({-12, 0, 20}, kGust).Squash(0.96f, kGust).Wait(kGust);
  c.Tilt({-20, -8, -8}, kGust).Lift(0.04f, 2 * kGust).Squash(1.1f, kGust).Wait(kGust);
  c.Tilt({-12, 0, 14}, kGust).Squash(1, kGust).Wait(kGust);
}

void IntroJump(Choreography& c) { c.Look(Eyes::Happy, Mouth::Laugh).Hop(0.7f).Wait(0.45f); }

std::shared_ptr<const AnimatorController> BuildAnimations() {
  auto controller = std::make_shared<AnimatorController>();
  const auto add = [&](const char* name, void (*script)(Choreography&), StateOptions options = {}) -> Clip& {
    Choreography choreography;
    script(choreography);
    return controller->Add(choreography.Finish(name), std::move(options));
  };
  // A reaction cuts in quickly and hands over to Idle by itself; a pose eases in and names no
  // successor.
  const StateOptions reaction{.fade = 0.05f, .next = SLIMEANIM::IDLE}, pose{.fade = 0.35f};

  add(SLIMEANIM::IDLE, Idle, {.fade = 0.2f}).Loop();
  add(SLIMEANIM::WALK, Walk).Loop();
  add(SLIMEANIM::WALK2, Waddle).Loop();
  add(SLIMEANIM::WALK_ROLL, Somersault).Loop();
  add(SLIMEANIM::CREATE_IDLE, Unborn, {.fade = 0}).Loop();
  add(SLIMEANIM::CREATE, Birth, {.fade = 0});
  add(SLIMEANIM::TOUCH_001, Squish, reaction);
  add(SLIMEANIM::TOUCH_002, Giggle, reaction);
  add(SLIMEANIM::TOUCH_003, Twirl, reaction);
  add(SLIMEANIM::RIDES_IDLE, Riding).Loop();
  add(SLIMEANIM::JUMP_LOOP, RainDance).Loop();
  add(SLIMEANIM::SHOOTING_STAR, Stargaze, pose).Loop();
  add(SLIMEANIM::WIND_RAY, Windswept, pose).Loop();
  add(kIntroJump, IntroJump, reaction);
  for (const SpotRepertoire& spot : SpotRepertoires()) {
    // These clips arrive finished, with their own names, so they bypass `add`.
    for (const Clip& clip : spot.clips) controller->Add(clip, {.fade = 0.1f});
  }
  return controller;
}

}  // namespace

const std::shared_ptr<const AnimatorController>& SlimeAnimations() {
  // Built on the first call and then shared by all callers, which is why the controller is const.
  static const std::shared_ptr<const AnimatorController> animations = BuildAnimations();
  return animations;
}

}  // namespace pluvenna
