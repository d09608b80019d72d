/*
 * Drives the heart bubble over a slime by calling its Click directly in the running scene, then
 * reads the outcome from the slime's record, the camera focus and the speech bubble. The fixture
 * adds one slime with a heart timer of zero, so a test begins with a heart that can be tapped. A
 * first tap focuses the slime, later ones fill the gauge and then pay, while a busy slime speaks
 * instead.
 */
#include <gmock/gmock.h>

#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_heart_ui.h"
#include "core/slime/speak_ui.h"
#include "data/string_data.h"
#include "engine/input/input.h"
#include "engine/ui/placement.h"
#include "player/island_test.h"
#include "shell/vell_text.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {
namespace {

// One wandering slime whose heart is up.
class HeartBubble : public IslandTest {
 protected:
  HeartBubble() {
    Balance().mGlobalBlanceData.heartPlusValue = 20;
    User().heart = {};
    record.heartTimer = 0;
    bubble.HeartShow();
  }

  bool Focused() const { return CameraController::Instance->mSlime == &slime; }

  // Gives the text of the first active speech shape. An empty string means that no shape is
  // active, so the tests use it for silence.
  std::string Line() const {
    for (int shape = 0; shape < std::ssize(speech.speakObj); ++shape) {
      if (speech.speakObj[shape]->ActiveInHierarchy()) return speech.desc[shape]->GetText();
    }
    return "";
  }

  // Members are initialised in this order and before the constructor's body, so the slime has to
  // be added above the lookups by its key.
  SlimeData& record = AddSlime(0);
  SlimeCtrl& slime = *Hub().mSlimeCtrl.at("0");
  SpeakHeartUi& bubble = *Hub().mSpeakHeartUi.at("0");
  SpeakUi& speech = *Hub().mSpeakUi.at("0");
};

TEST_F(HeartBubble, OneTapFocusesTheNextFillAndOneOnAFullGaugePaysOnce) {
  record.heart = 70;
  bubble.Click();
  EXPECT_TRUE(Focused());
  EXPECT_EQ(record.heart, 70);

  // The gauge goes 70 + 20 + 20 = 110: it is not cut off at 100, and filling it pays nothing yet.
  bubble.Click();
  bubble.Click();
  EXPECT_EQ(record.heart, 110);
  EXPECT_EQ(record.state, FSM::SELECT);
  EXPECT_EQ(Line(), "") << "A slime that the tap stops says nothing";
  EXPECT_EQ(User().heart, CharEnum::ZeroCost);

  // The first tap pays and restarts the heart timer, so the second finds no heart and the counter
  // holds a single reward.
  bubble.Click();
  bubble.Click();
  EXPECT_EQ(User().heart, Hub().GetSlimeRewardValue(0, "0"));
  EXPECT_EQ(record.heart, 0);
  EXPECT_EQ(record.heartTimer, Balance().mGlobalBlanceData.heartTimer);
  EXPECT_EQ(record.state, FSM::IDLE);
  EXPECT_FALSE(Focused() || bubble.heartButton->ActiveSelf());
}

TEST_F(HeartBubble, ATapIsIgnoredDuringThePauseUnderAnOverlayAndBeforeTheHeartIsUp) {
  Hub().slimeTouchDelay = GameManager::kTouchPause;
  bubble.Click();
  EXPECT_FALSE(Focused());
  player.Wait(GameManager::kTouchPause + 0.05f);

  // Only the speech bubble is still inserted after these three calls, and that is enough to block
  // the tap.
  Hub().MainUiInsert(bubble);
  Hub().MainUiInsert(speech);
  Hub().MainUiRemove(bubble);
  bubble.Click();
  EXPECT_FALSE(Focused());
  Hub().MainUiRemove(speech);

  record.heartTimer = 1;
  bubble.Click();
  EXPECT_FALSE(Focused());
  player.Wait(1.1f);
  bubble.Click();
  EXPECT_TRUE(Focused());
}

TEST_F(HeartBubble, ABusySlimeTellsWhatItIsDoingOnceAFocus) {
  const std::pair<FSM, const StringData::Lines*> cases[] = {
      {FSM::AC_ENTRY_POINT, &StringData::ACTIVITY_ENTRY[3]},
      {FSM::AC_ANIMATION, &StringData::ACTIVITY_USING[3]},
      {FSM::BD_ENTRY_POINT, &StringData::RIDES_ENTRY[5]},
      {FSM::BD_DELAY, &StringData::RIDES_USING[5]},
      {FSM::RAIN_SKILL_WAIT, &StringData::SKILL_USING1},
      {FSM::SHOOT_SKILL_WAIT, &StringData::SKILL_USING2},
      {FSM::WIND_SKILL_WAIT, &StringData::SKILL_USING3}};
  slime.FsmClearQueue();
  record.move = MOVE::STOP;
  // Two different indexes, so a line looked up with the wrong one would come from another row.
  record.actIndex = 3;
  record.buildIndex = 5;
  for (const auto& [state, lines] : cases) {
    record.state = state;
    record.heart = 0;
    // Each state needs a new focus, because a second tap within the same focus brings no line.
    slime.TouchDown();
    bubble.Click();
    EXPECT_THAT(*lines, testing::Contains(Line()));
    player.Wait(SpeakUi::kLineSeconds + 0.05f);
    bubble.Click();
    EXPECT_EQ(Line(), "");
  }
}

TEST_F(HeartBubble, CountsAsInterfaceForTapsOnTheWorldButNotForTheCamera) {
  const auto pointAt = [&](Node& node) {
    player.Wait(1);
    Input::Post({.position = PlacementOf(node).CanvasBounds().Center()});
    player.Frame();
    return std::pair(GameManager::IsPointerOverUIObject(), GameManager::IsPointerOverUIObjectCamera());
  };
  slime.TouchDown();
  EXPECT_EQ(pointAt(*bubble.heartButton), std::pair(true, false));
  EXPECT_EQ(pointAt(*Hub().adminObj->Find("moreButton")), std::pair(true, true));
}

}  // namespace
}  // namespace pluvenna
