/*
 * Drives the island's camera through the player's drags, taps and wheel, and compares where it
 * ends up and how wide it sees. It covers panning and gliding, zoom, focus on a slime, the open
 * menu and the clearing around a followed slime. The last test checks CameraCtrl on an engine of
 * its own.
 */
#include "engine/graphics/camera.h"

#include "core/slime/slime_ctrl.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "player/island_test.h"
#include "player/targets.h"
#include "world/camera/camera_controller.h"
#include "world/camera/camera_ctrl.h"

namespace pluvenna {
namespace {

class IslandCamera : public IslandTest {
 protected:
  // No tap on the ground may land on a present.
  void SetUp() override {
    for (int present = 0; present < GameManager::kPresentCount; ++present) Hub().HidePresent(present);
  }

  Vec3 Position() const { return camera.GetNode().Position(); }
  float FieldOfView() const { return camera.cam->fieldOfView; }

  // A slime that stands still, in focus.
  SlimeCtrl& Focus(int kind) {
    AddSlime(kind);
    SlimeCtrl& slime = *Hub().mSlimeCtrl.at(KeyOf(kind));
    slime.Select();
    slime.TouchDown();
    // Lets the move into focus finish, since tests compare the settled values exactly.
    player.Wait(0.6f);
    return slime;
  }

  // The scripts below tap this same point, as `540 1450`, to hit the ground.
  static constexpr Vec2 kSky{540, 1450};
  CameraController& camera = *CameraController::Instance;
};

TEST_F(IslandCamera, OnlyAFlickGlidesOnAndOnlyWithinTheMap) {
  player.Drag(kSky, kSky + Vec2(120, 0), 1);
  player.Wait(2);
  // Sixty units of drag move the camera by one the other way, so 120 take it from 1 to -1. At this
  // pace no glide follows.
  EXPECT_NEAR(Position().x, 1 - 2, 0.01f);

  player.Drag(kSky, kSky + Vec2(120, 0), 0.1f);
  player.Wait(2);
  // 1200 units a second glide at 12, slowing evenly for 1.05 s.
  EXPECT_NEAR(Position().x, -1 - 2 - 6.3f, 0.2f);

  // The drags alone would cover over 33 and lead beyond -42, so the map's limit must stop the
  // camera.
  for (int drag = 0; drag < 4; ++drag) player.Drag(kSky, kSky + Vec2(500, 0), 0.1f);
  EXPECT_NEAR(Position().x, -20 - 20 / 7.0f, 0.01f);
}

TEST_F(IslandCamera, ADragAndItsGlideCoverTheSameGroundAtAnyFrameRate) {
  for (const int rate : {10, 20, 60, 240}) {
    // Steps the engine directly, since the length of a frame is what varies here.
    const auto frame = [&] { player.GetGame().engine.Step(1.0f / rate); };
    const auto pan = [&](float restSeconds) {
      camera.GetNode().SetPosition(CameraController::kStartShot.position);
      Input::Post({InputEvent::Kind::Press, kSky});
      frame();
      // 240 units in a fifth of a second.
      for (int step = 1; step <= rate / 5; ++step) {
        // At 10 frames a second this makes 2 moves of 120 units, at 240 it makes 48 of 5.
        Input::Post({InputEvent::Kind::Move, kSky + Vec2(1200.0f * step / rate, 0)});
        frame();
      }
      for (int step = 0; step < restSeconds * rate; ++step) frame();
      Input::Post({InputEvent::Kind::Release, kSky + Vec2(240, 0)});
      // Longer than the 1.05 s that the glide lasts.
      for (int step = 0; step < 1.2f * rate; ++step) frame();
      return CameraController::kStartShot.position.x - Position().x;
    };
    EXPECT_NEAR(pan(0), 4 + 6.3f, 0.01f) << rate;
    EXPECT_NEAR(pan(0.3f), 4, 0.01f) << "A finger that has come to rest leaves no glide, at " << rate;
  }
}

TEST_F(IslandCamera, ADragThatBeginsOnAButtonDoesNotPan) {
  const Vec3 start = Position();
  player.Drag(*ReachButton("storeButton"), kSky, 0.2f);
  player.Wait(1);
  EXPECT_EQ(Position(), start);
}

TEST_F(IslandCamera, TheWheelClosesInOnThePointerAndStopsAtTheLimits) {
  const Vec3 spot{6, 0, 2};
  const Vec2 pointer = camera.cam->WorldToScreenPoint(spot);
  for (int notch = 0; notch < 6; ++notch) player.Wheel(1, pointer);
  EXPECT_LT(FieldOfView(), 30);
  // The spot under the pointer must stay near it while the view narrows, which a zoom on the
  // screen's centre would not ensure.
  EXPECT_LT(glm::distance(Vec2(camera.cam->WorldToScreenPoint(spot)), pointer), 120);

  // Far more notches than the range holds, so the view must stop at exactly 5, and at 80 on the
  // way back. The bounds of the map are checked at both ends as well.
  player.Wheel(50, kSky);
  EXPECT_EQ(FieldOfView(), 5);
  EXPECT_NEAR(camera.minMap.y, -78.57f, 0.01f);
  player.Wheel(-50, kSky);
  EXPECT_EQ(FieldOfView(), 80);
  EXPECT_NEAR(camera.maxMap.y, -1.43f, 0.01f);

  player.Play("tap node storeButton \n wait 1 \n wheel 5");
  EXPECT_EQ(FieldOfView(), 80) << "A window keeps the wheel to itself";
}

TEST_F(IslandCamera, AFocusHoldsAgainstDragsAndEndsWithADoubleTapOnTheGround) {
  const SlimeCtrl& first = Focus(0);
  SlimeCtrl& second = Focus(1);
  // The second focus must have taken the first slime out of its selection.
  EXPECT_NE(first.Record().state, FSM::SELECT);
  EXPECT_EQ(FieldOfView(), 8);

  player.Drag(kSky, kSky + Vec2(300, 0), 0.5f);
  player.Wheel(-2, kSky);
  player.Wait(0.5f);
  EXPECT_NEAR(Position().x, second.Bone().Position().x, 0.05f);
  // Two notches outward widen the focused view from 8 to 11, while the drag has moved nothing.
  EXPECT_EQ(FieldOfView(), 11);

  // Removing a slime that is not in focus must leave the focus alone.
  Hub().RemoveSlime("0");
  // Two taps on the slime and one on the ground do not end the focus; the second ground tap below
  // does.
  player.Play("repeat 2 tap slime 1 \n tap 540 1450");
  EXPECT_EQ(camera.mSlime, &second);
  player.Play("tap 540 1450 \n wait 0.6");
  EXPECT_FALSE(camera.mMoveStop);
  EXPECT_EQ(FieldOfView(), 10);
  EXPECT_EQ(Position().y, 15);
}

TEST_F(IslandCamera, BacksAwayFromTheOpenMenuWithOrWithoutAFocus) {
  for (const bool focused : {false, true}) {
    if (focused) Focus(0);
    // Measured anew each round, because the menu moves the camera by 3 from wherever it stands.
    const float closed = Position().z;
    player.Play("tap node moreButton \n wait 1");
    EXPECT_NEAR(Position().z, closed - 3, 0.05f) << focused;
    player.Play("tap node lessButton \n wait 1");
    EXPECT_NEAR(Position().z, closed, 0.05f) << focused;
  }
}

TEST_F(IslandCamera, ANewFocusCancelsAFocusOutAndTheWideShotEndsInOnePlace) {
  SlimeCtrl& slime = Focus(0);
  camera.SlimeFocusEnd();
  camera.SlimeFocusOut();
  slime.TouchDown();
  // Long enough for a focus-out that was not cancelled to show in the field of view.
  player.Wait(0.6f);
  EXPECT_EQ(FieldOfView(), 8);

  camera.EffectZoomOut();
  camera.SlimeFocusEnd();
  player.Wait(0.6f);
  // The wide shot has the last word here, although the end of the focus was asked for after it.
  EXPECT_LT(glm::distance(Position(), Vec3(0, 15, -45)), 1e-4f);
  EXPECT_EQ(FieldOfView(), 80);
}

TEST_F(IslandCamera, TheClearingFadesInAroundAFollowedSlimeAndOutOnceTheFocusEnds) {
  const Clearing& clearing = camera.cam->clearing;
  EXPECT_FALSE(clearing.Active());
  SlimeCtrl& slime = Focus(0);
  EXPECT_EQ(clearing.strength, 1);
  EXPECT_LT(glm::distance(clearing.center, slime.Bone().Position()), 0.6f);

  // Moved aside so that a clearing left at the old place would be noticed.
  slime.GetNode().SetPosition(slime.GetNode().Position() + kRight);
  camera.SlimeFocusEnd();
  // Catches the fade midway; 0.3 s later it must be over.
  player.Wait(0.15f);
  EXPECT_GT(clearing.strength, 0.1f);
  EXPECT_LT(clearing.strength, 0.9f);
  EXPECT_LT(glm::distance(clearing.center, slime.Bone().Position()), 0.6f) << "It fades where the slime is";
  player.Wait(0.3f);
  EXPECT_FALSE(clearing.Active());
}

TEST(FaceOnCamera, KeepsItsViewInsideTheMap) {
  Engine engine;
  Node& node = engine.Scene().AddChild("camera", {100, -100, 3});
  CameraCtrl& control = node.Add<CameraCtrl>();
  control.cam = &node.Add<Camera>();
  EXPECT_EQ(CameraCtrl::getInstance(), &control);
  Input::Post({InputEvent::Kind::Wheel, kCanvasSize / 2.0f, 2});
  engine.Step(0.1f);
  // The camera starts far outside and is drawn in until its view fits. With a half-height of 4,
  // the half-width is 4 * 9 / 16 = 2.25, so it stops at 27.75 beside the edge at 30, and at 5
  // above the edge at 1. Its depth stays 3.
  EXPECT_LT(glm::distance(node.Position(), Vec3(30 - 4 * 9 / 16.0f, 1 + 4, 3)), 0.01f);
}

}  // namespace
}  // namespace pluvenna
