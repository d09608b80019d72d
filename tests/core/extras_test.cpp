// The operations that no flow of the game calls, run against the real scene.
#include "core/slime/slime_ctrl.h"
#include "core/slime/slime_move_ctrl.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/line_renderer.h"
#include "engine/input/input.h"
#include "engine/navigation/nav_surface.h"
#include "engine/physics/collider.h"
#include "player/island_test.h"
#include "world/camera/camera_controller.h"
#include "world/effects/rainbow_tree_ctrl.h"
#include "world/objects/building_ctrl.h"

namespace pluvenna {
namespace {

class Extras : public IslandTest {
 protected:
  // Ride 0 is marked as built and shown for every test, so there is a ride to point at and to
  // board.
  Extras() {
    Account().buildComplete[0] = true;
    SeeSaw().Show();
  }

  static BuildingCtrl& SeeSaw() { return *Hub().mBuildingCtrl.at("0"); }

  // Adds the slime on first use and returns the same one afterwards, so a test can name it
  // repeatedly without a second record.
  static SlimeCtrl& Slime(int kind) {
    if (!Hub().mSlime.data.contains(KeyOf(kind))) AddSlime(kind);
    return *Hub().mSlimeCtrl.at(KeyOf(kind));
  }

  // Turns a world point into a screen position and plays one frame, so the posted event has been
  // handled when the call returns.
  void PointAt(Vec3 point, InputEvent::Kind kind = InputEvent::Kind::Move) {
    Input::Post({kind, Vec2(CameraController::Instance->cam->WorldToScreenPoint(point))});
    player.Frame();
  }
};

TEST_F(Extras, TheMoveMarkerDrawsAnArcFromTheFocusedSlime) {
  SlimeMoveCtrl& marker = *Hub().mSlimeMoveCtrl;
  // The focus has to come first, since the arc starts at the focused slime.
  Slime(0).TouchDown();
  const Vec3 start = Slime(0).GetNode().Position();
  // The marker adds upPos to the point it is given. Subtracting it here puts the end of the line
  // exactly 10.7 to the right of the slime.
  marker.Show(start + kRight * 10.7f - marker.upPos);

  const LineRenderer& line = *CameraController::Instance->line;
  EXPECT_TRUE(line.Enabled());
  ASSERT_EQ(line.positions.size(), 25u);
  EXPECT_LT(glm::distance(line.positions.front(), start), 1e-3f);
  EXPECT_LT(glm::distance(line.positions.back(), start + kRight * 10.7f), 1e-3f);
  // Index 12 is the middle of the 25 points, where the arc is expected to stand clearly above its
  // ends.
  EXPECT_GT(line.positions[12].y, start.y + 1);
  EXPECT_EQ(*line.properties.Get<float>("_RepeatCount"), 20);
}

TEST_F(Extras, TheMoveMarkerFollowsThePointerOverLandAndTurnsRedOverARide) {
  constexpr Vec3 kLawn{3, 0.2f, 3};
  constexpr Vec3 kOpenSea{0, -0.6f, -14};
  SlimeMoveCtrl& marker = *Hub().mSlimeMoveCtrl;
  const auto& looks = Balance().mSlimeSelectMat;
  // Shown two units beside the lawn point, so the drag below has a distance to cover.
  marker.Show(kLawn + kRight * 2.0f);
  player.Frame();
  // The press lands on the marker itself, and the moves after it drag it along.
  PointAt(marker.trs->Position(), InputEvent::Kind::Press);
  PointAt(kLawn);
  EXPECT_LT(glm::distance(marker.trs->Position(), kLawn), 0.05f);
  // Open sea offers no ground, so the marker stays at its last place on land and keeps its normal
  // material.
  PointAt(kOpenSea);
  EXPECT_LT(glm::distance(marker.trs->Position(), kLawn), 0.05f);
  EXPECT_EQ(marker.render->material, looks[0]);

  const Vec3 ride = SeeSaw().GetNode().Position() + kUp;
  PointAt(ride);
  EXPECT_EQ(marker.render->material, looks[1]);
  PointAt(ride, InputEvent::Kind::Release);
  EXPECT_EQ(marker.render->material, looks[0]);
  EXPECT_FALSE(CameraController::Instance->mSlimeFocus);
}

TEST_F(Extras, TheAnimalStandAndThePostProcessSwitchOnAndOff) {
  const Node& model = *Hub().mGargoObj.front();
  EXPECT_FALSE(model.ActiveInHierarchy() || Hub().postProcess->Enabled());
  Hub().AnimalModelShow(3);
  // The same call switches the post process on and, further down, off again, while the model has
  // separate calls to show and hide it.
  Hub().PostProcessingOnOff();
  EXPECT_TRUE(model.ActiveInHierarchy() && Hub().postProcess->Enabled());
  EXPECT_NEAR(model.Forward().x, -1, 1e-4f);
  Hub().AnimalModelHide();
  Hub().PostProcessingOnOff();
  EXPECT_FALSE(model.ActiveInHierarchy() || Hub().postProcess->Enabled());
}

TEST_F(Extras, SelectModeLeavesItsMaterialBehindAndRandomLocationsLieOnTheGround) {
  SlimeCtrl& slime = Slime(0);
  slime.SelectMode();
  EXPECT_FALSE(slime.inputCollider->Enabled());
  slime.SelectModeEnd();
  EXPECT_TRUE(slime.inputCollider->Enabled());
  EXPECT_EQ(slime.render->material, Balance().mSlimeSelectModeMat);

  const NavMesh& mesh = *NavSurface::CurrentMesh();
  // The location is given above the ground, so it is lowered by 0.6 before the mesh is searched
  // within 0.2.
  EXPECT_TRUE(mesh.SamplePosition(slime.GetRandomLocation() - kUp * 0.6f, 0.2f));
  EXPECT_TRUE(mesh.SamplePosition(slime.RandomNavmeshLocation(3), 0.1f));
}

TEST_F(Extras, ARemovedSlimeGivesUpItsSpotOrSeatAndTheRideGoesOnWithoutIt) {
  Slime(0).MoveActivity("0", "0");
  Hub().RemoveSlime("0");
  EXPECT_EQ(Hub().mActivityData.data.at("0").at("0").useSlimeCount, 0);

  const BuildingData& ride = Hub().mBuilding.data.at("0");
  // Slimes 1 and 2 take orders 0 and 1. Removing slime 1 frees order 0, and slime 3 must get that
  // one and not the order still held by slime 2.
  Slime(1).MoveBuilding("0");
  Slime(2).MoveBuilding("0");
  Hub().RemoveSlime("1");
  Slime(3).MoveBuilding("0");
  const SlimeData& last = Slime(3).Record();
  EXPECT_EQ(last.buildingOrder, 0);

  ASSERT_TRUE(player.WaitUntil([&] { return last.state == FSM::BD_PARENT_START; }, 60));
  Hub().RemoveSlime("2");
  // A seat given up once the ride has begun is not offered again. The remaining rider finishes
  // alone, and only then does the ride's count return to zero.
  EXPECT_EQ(GameManager::FreeSeatCount(ride), 0);
  EXPECT_TRUE(player.WaitUntil([&] { return IsWandering(last.state); }, 40));
  EXPECT_EQ(ride.useSlimeCount, 0);
}

TEST_F(Extras, RemovingANewbornEndsTheTreesShow) {
  Hub().SlimeCreate(0);
  // The newborn is removed in the middle of its appearance, so the tree has to end its show
  // without it.
  ASSERT_TRUE(player.WaitUntil([] { return Slime(0).trigName == "Create"; }, 30));
  Hub().RemoveSlime("0");
  EXPECT_TRUE(player.WaitUntil([] { return !Hub().mRainbowTreeCtrl->isShow; }, 10));
}

}  // namespace
}  // namespace pluvenna
