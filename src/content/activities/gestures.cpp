/*
 * Gestures shared by the activity scripts, each played on the caller's Choreography. Strike needs
 * a tool in the right hand and leaves kLooseC on the work.
 */
#include "content/activities/scripts.h"
#include "content/island/map.h"

namespace pluvenna::scripts {

void Strike(Choreography& c, int times) {
  c.Move(rig::kLooseC, {c.Ahead(map::kTargetDistance, 0.3f)});
  for (int i = 0; i < times; ++i) {
    c.Look(Eyes::Open).Tilt({-12, 8, 0}, 0.42f).Squash(1.14f, 0.42f);
    // The tool is raised in 0.42 seconds and comes down in 0.11, which gives the blow its weight.
    c.Move(rig::kRightHand, {{0.38f, 0.48f, 0.16f}, {-30, 18, -8}, kToolReady.size}, 0.42f).Wait(0.48f);
    c.Tilt({7, -10, 0}, 0.11f, Ease::In).Squash(0.84f, 0.11f, Ease::In);
    c.Move(rig::kRightHand, {{0.27f, 0.34f, 0.34f}, {46, -8, 0}, kToolReady.size}, 0.11f, Ease::In)
        .Wait(0.11f);
    c.Look(Eyes::Squeezed).Throw(Emote::Chips, rig::kLooseC).Wait(0.08f);
    c.Relax(0.5f).Move(rig::kRightHand, kToolReady, 0.3f).Wait(0.3f);
  }
  c.Look(Eyes::Open);
}

void Startle(Choreography& c) {
  constexpr Parts kMark{rig::kHead, PARTS::EXMARK};
  c.Look(Eyes::Wide, Mouth::Gasp).Bring(kMark, {{-0.36f, 0.04f, 0.14f}, {0, 0, 16}, 1.15f});
  c.Hop(0.16f).Wait(0.3f).PutAway(kMark);
}

void Cheer(Choreography& c, int times) {
  c.Look(Eyes::Happy, Mouth::Laugh);
  // The lean alternates between 9 and -9 degrees, and the tilt after the loop sets the body
  // upright.
  for (int i = 0; i < times; ++i) c.Tilt({0, 0, i % 2 ? -9 : 9}, 0.3f).Hop(0.14f).Wait(0.1f);
  c.Tilt({}, 0.2f);
}

void Daze(Choreography& c) {
  c.Look(Eyes::Dizzy, Mouth::Wobbly).Throw(Emote::Dizzy).Squash(0.5f, 0.07f, Ease::Out).Wait(0.2f);
  // Leaves the body squashed to 0.8. Its callers follow with ShakeOff, whose Relax undoes that.
  c.Squash(0.8f, 0.8f, Ease::Elastic).Rock({0, 10, 8}, 3, 1.15f);
}

void ShakeOff(Choreography& c) {
  c.Look(Eyes::Squeezed).Relax().Rock({0, 24, 0}, 3, 0.17f).Look(Eyes::Open).Wait(0.3f);
}

}  // namespace pluvenna::scripts
