/*
 * Checks the shell around the island: the sliding menu, heart gains, chat, badges, languages, help
 * pages, toasts and notices. A full player on the "rich" fixture is driven by play scripts or
 * direct calls on the hub's windows, and the waits are chosen to land before, within or after an
 * animation. Relaunches show what has been saved. The player's data lives in a temporary folder,
 * so a test can place its own files there.
 */
#include <gtest/gtest.h>

#include "base/files.h"
#include "base/user_error.h"
#include "core/game_manager.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "player/player.h"
#include "shell/badge_manager.h"
#include "shell/chat_list.h"
#include "shell/language_manager.h"
#include "shell/main_ui.h"
#include "shell/multi_lang_text_manager.h"
#include "shell/notice_pop.h"
#include "shell/notice_ui.h"
#include "shell/top_ui.h"
#include "shell/tuto_ui.h"
#include "shell/vell_text.h"

namespace pluvenna {
namespace {

class ShellTest : public testing::Test {
 protected:
  static GameManager& Hub() { return *GameManager::Instance; }

  // Declared first because the player's options use its path, and so also removed last, after the
  // player has shut down.
  TempFolder folder;
  Player player{{.startOnIsland = true, .fixture = "rich", .dataFolder = folder.Path() / "game"}};
};

TEST_F(ShellTest, TheMenuIgnoresPressesWhileItSlidesAndRemembersItsTab) {
  MainUi& menu = *Hub().mMainUi;
  menu.MoreClick();
  player.Wait(0.1f);
  // Both presses fall 0.1 seconds into the slide. Had they counted, the menu would have closed
  // again or switched to the level tab.
  menu.MoreClick();
  menu.SlimeLevelClick();
  player.Play("wait 1 \n expect node lessButton \n expect not \"총 레벨\"");

  player.Play("tap node slimeTab \n wait 1 \n tap node settingButton \n wait 1");
  EXPECT_FALSE(menu.show);
  player.Play(
      "tap node settingPop/closeButton \n wait 1 \n tap node moreButton \n wait 1 \n expect \"총 레벨\"");
}

TEST_F(ShellTest, GainsThatComeTogetherStackUpClearOfEachOtherAndOfTheOpenMenu) {
  MainUi& menu = *Hub().mMainUi;
  player.Play("tap node moreButton \n wait 1");
  for (const char* amount : {"1A", "2A", "3A"}) menu.HeartTextEffect(amount);
  player.Wait(0.3f);

  std::vector<Rect> lines;
  for (int i = 0; i < 3; ++i) lines.push_back(menu.heartEffectText[i]->Transform().CanvasBounds());
  std::sort(lines.begin(), lines.end(), [](const Rect& a, const Rect& b) { return a.min.y < b.min.y; });
  // The floor starts at the open menu's upper edge. Each line, from the lowest up, must begin at
  // or above it; exchange compares against the old floor while storing this line's top for the
  // next.
  float floor = menu.slide->CanvasBounds().max.y;
  for (const Rect& line : lines) EXPECT_GE(line.min.y, std::exchange(floor, line.max.y));
}

TEST_F(ShellTest, AChatLineFadesInStaysAndFadesOut) {
  Hub().mTopUi->Chat(CHAT_TYPE::SLIME_HEART, 0, 0);
  const CanvasGroup& row = *Hub().mTopUi->mChatList.front()->canvas;
  // The waits add up: half opaque at 0.6 seconds, full from 1.3 to 5.8, half again at 6.2 and gone
  // at 6.6.
  const std::pair<float, float> opacityAfter[] = {
      {0.6f, 0.5f}, {0.7f, 1}, {4.5f, 1}, {0.4f, 0.5f}, {0.4f, 0}};
  for (const auto& [seconds, opacity] : opacityAfter) {
    player.Wait(seconds);
    EXPECT_NEAR(row.alpha, opacity, 0.08f);
  }
}

TEST_F(ShellTest, BadgesShareTheirParentDotAndSurviveARelaunch) {
  BadgeManager::Instance->BadgeOn(BADGE_KEY::STORE_PACK);
  BadgeManager::Instance->BadgeOn(BADGE_KEY::STORE_CASH);
  BadgeManager::Instance->BadgeOff(BADGE_KEY::STORE_CASH);
  player.Relaunch();
  BadgeManager& badges = *BadgeManager::Instance;
  // The store's shared dot stays lit because the pack badge is still on, although the cash badge
  // was turned off.
  EXPECT_TRUE(badges.topBadge[1]->ActiveSelf());
  EXPECT_TRUE(badges.topStoreBadge[BADGE::STORE_PACK]->ActiveSelf());
  EXPECT_FALSE(badges.topStoreBadge[BADGE::STORE_CASH]->ActiveSelf());

  // With the skill tab already open, a new skill badge does not light the dot on the menu button.
  player.Play("tap node moreButton \n wait 1 \n tap node skillTab");
  badges.BadgeOn(BADGE_KEY::MENU_SKILL);
  EXPECT_FALSE(badges.moreBadge->ActiveSelf());
}

TEST_F(ShellTest, ALanguageChangeMovesThePushTopicAndIsKept) {
  EXPECT_TRUE(Platform::Instance->push.IsSubscribed("pushOnKorea"));
  LanguageManager::Instance->ChangeLanguage(LANGUAGE::JAPAN);
  player.Relaunch();
  EXPECT_EQ(LanguageManager::Instance->curruntLanguage, LANGUAGE::JAPAN);
  EXPECT_TRUE(Platform::Instance->push.IsSubscribed("pushOnJapan"));
  EXPECT_FALSE(Platform::Instance->push.IsSubscribed("pushOnKorea"));
}

TEST_F(ShellTest, ALanguageManagerIsMadeOnFirstUse) {
  LanguageManager::Get().ChangeLanguage(LANGUAGE::CHINA);
  LanguageManager::Get().GetNode().Destroy();
  player.Frame();
  // The old manager must really be gone, so that the Get below makes a new one, which takes up the
  // saved language.
  ASSERT_EQ(LanguageManager::Instance, nullptr);
  EXPECT_EQ(LanguageManager::Get().curruntLanguage, LANGUAGE::CHINA);
}

TEST_F(ShellTest, TheHelpPagesLockTheirButtonsWhileTheyFade) {
  TutoUi& help = *Hub().mTutoUi;
  help.Initialize();
  help.Show();
  player.Play("wait 0.3 \n expect not node nextButton \n wait 0.4 \n repeat 5 tap node nextButton");
  EXPECT_EQ(help.stepValue, 2);
  EXPECT_TRUE(Hub().ShowingUi());

  // Showing it in the middle of its fade-out must not leave the buttons locked, nor let the old fade close
  // it.
  player.Play("tap node helpPages/closeButton");
  EXPECT_FALSE(Hub().ShowingUi());
  help.Show();
  player.Play("wait 1 \n expect node nextButton");
}

TEST_F(ShellTest, ASecondToastGetsItsFullTime) {
  Hub().mNoticeUi->Show("하나");
  player.Wait(1);
  Hub().mNoticeUi->Show("둘");
  // The second toast starts one second after the first and must last more than 1.4 seconds of its
  // own. If the first one's timer still ran, it would close the second too early.
  player.Play("wait 1.4 \n expect \"둘\" \n wait 0.2 \n expect not \"둘\"");
}

TEST_F(ShellTest, ANoticeOfSuccessWearsANeutralIconAndAnErrorTheWarning) {
  const Node* icon = Hub().mNoticePop->GetNode().Find("icon");
  ASSERT_NE(icon, nullptr);
  // Looks the sprite up on each call, since the same notice window changes its icon between the
  // two checks.
  const auto worn = [&] { return std::string(icon->Get<Image>()->sprite.Name()); };
  player.Play("tap node settingButton \n until node cloudSaveButton 2 \n tap node cloudSaveButton");
  player.Play("until \"데이터 저장에 성공했습니다.\" 3");
  EXPECT_EQ(worn(), "notice_done");

  player.Play("tap node noticePop/okButton \n until node cloudSaveButton 2 \n network off");
  player.Play("tap node cloudSaveButton \n until node gameSaveLoadPop/confirmButton 2");
  player.Play("tap node gameSaveLoadPop/confirmButton \n until \"인터넷 연결을 확인해 주세요.\" 3");
  EXPECT_EQ(worn(), "notice");
}

TEST_F(ShellTest, LanguageFilesGiveTheFirstValueOfEachKey) {
  // Spaces and the carriage return are trimmed, a written \n becomes a line break, and the second
  // hello is ignored. Since "=" separates, the value of red ends at the next one and "=rest" is
  // dropped; the tag is therefore written colorred and comes out as color=red.
  WriteFileAtomically(
      folder.Path() / "config/lang_ko.lang",
      "// a=comment\n\n hello = 안녕\\n친구 \r\nhello=again\nbare\nred=<colorred>x</color>=rest\n");
  MultiLangTextManager& texts = MultiLangTextManager::Get();
  EXPECT_EQ(texts.GetText("hello"), "안녕\n친구");
  EXPECT_EQ(texts.GetText("red"), "<color=red>x</color>");
  EXPECT_EQ(texts.GetText("bare"), std::nullopt);
  EXPECT_EQ(texts.GetText("// a"), std::nullopt);

  // No Japanese file was written here, so the change throws and the current language must stay as
  // it was.
  EXPECT_THROW(texts.ChangeLanguage(MultiLangTextManager::Language::jp), UserError);
  EXPECT_EQ(texts.CurrentLanguage(), MultiLangTextManager::Language::ko);
}

}  // namespace
}  // namespace pluvenna
