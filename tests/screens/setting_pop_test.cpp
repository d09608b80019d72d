/*
 * Drives the settings window through a simulated player and checks what reaches the rest of the
 * game and the outside world. The fixture starts on the island with a filled account and opens the
 * window before each test body runs. Scripts passed to Play do the tapping and waiting, and the
 * expectations then read the game's singletons, the platform object and the URLs the player
 * collected. The last test skips the taps and feeds the mailbox directly.
 */
#include <gmock/gmock.h>

#include "base/version.h"
#include "core/game_manager.h"
#include "data/balance_tables.h"
#include "engine/audio/audio_source.h"
#include "platform/http.h"
#include "player/player.h"
#include "protocol/replies.h"
#include "screens/settings/post_pop.h"
#include "shell/badge_manager.h"
#include "shell/language_manager.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

class SettingPopTest : public testing::Test {
 protected:
  SettingPopTest() { player.Play("tap node settingButton\nwait 1"); }

  Platform& Outside() { return player.GetGame().platform; }

  Player player{{.startOnIsland = true, .fixture = "rich"}};
};

TEST_F(SettingPopTest, TheSwitchesActAtOnceAndOutliveTheRun) {
  ASSERT_TRUE(AudioManager::Instance->BGMSound->IsPlaying());
  // The labels show the present state, so tapping 켬 (on) switches off, and the text to tap
  // afterwards is 끔 (off).
  player.Play("tap \"배경음 켬\"\ntap \"효과음 켬\"\ntap \"알림 켬\"");
  EXPECT_FALSE(AudioManager::Instance->BGMSound->IsPlaying());
  EXPECT_FALSE(Outside().push.IsSubscribed("pushOnKorea"));

  // The window has to be opened again after a relaunch, while the switches must come back as they
  // were left.
  player.Play("relaunch\ntap node settingButton\nwait 1");
  EXPECT_FALSE(GameManager::Instance->mEffectSound);
  player.Play("tap \"배경음 끔\"\ntap \"효과음 끔\"\ntap \"알림 끔\"");
  EXPECT_TRUE(AudioManager::Instance->BGMSound->IsPlaying());
  EXPECT_TRUE(Outside().push.IsSubscribed("pushOnKorea"));
}

TEST_F(SettingPopTest, SupportMailSaysWhoIsAskingWithoutTheCredential) {
  Outside().device = {.operatingSystem = "Linux", .model = "Desk Top+"};
  player.Play("expect \"ID : 76523120348246\"\ntap node supportButton\nwait 1\ntap node bugMailButton");
  const EmailData& email = ShippedBalanceTables().mServiceCenterData.data[1];
  // ElementsAre allows exactly one URL, so opening the support window must open none, and nothing
  // beyond the shown ID, version, system and device can slip into the body.
  EXPECT_THAT(player.openedUrls,
              testing::ElementsAre(fmt::format(
                  "mailto:{}?subject={}&body=User%20Id%20%3A%2076523120348246%0D%0AVersion%20%3A%20{}"
                  "%0D%0AOS%20%3A%20Linux%0D%0ADevice%20%3A%20Desk%20Top%2B",
                  email.emailAddress, PercentEncode(email.emailTitle), ApplicationVersion())));
  // The title above is encoded by the game's own PercentEncode; this literal also pins the shipped
  // address and the encoding of brackets and spaces.
  EXPECT_THAT(player.openedUrls[0], testing::StartsWith("mailto:bugs@example.com?subject=%5BPluvenna%5D%20"));
}

TEST_F(SettingPopTest, OfflineOnlyTheLanguageWindowOpens) {
  // The first cloud tap raises the notice; once it is closed, the three taps that follow must not
  // raise it again.
  player.Play(R"(
      network off
      tap node cloudSaveButton
      until "인터넷 연결을 확인해 주세요." 2
      tap node noticePop/okButton
      wait 1
      tap node mailButton
      tap node supportButton
      tap node cloudSaveButton
      wait 2
      expect not "인터넷 연결을 확인해 주세요."
      tap node languageButton
      until "English" 1)");
}

TEST_F(SettingPopTest, TheMailBadgeGoesOutWithTheLastLetter) {
  const auto lit = [] { return BadgeManager::Instance->topSettingBadge[0]->ActiveSelf(); };
  player.Play("server mail 5 more\ntap node mailButton\nwait 2\ntap node receiveMailButton0\nwait 1");
  EXPECT_TRUE(lit());
  player.Play("tap node resultPop/okButton\nwait 1\ntap node receiveMailButton0");
  EXPECT_FALSE(lit());
}

TEST_F(SettingPopTest, EachLetterSpeaksThePlayersLanguage) {
  const PostInfoItemArray letter{.idx = "7",
                                 .type = "1",
                                 .count = "100",
                                 .koTitle = "선물",
                                 .koDesc = "보석 선물",
                                 .enTitle = "Gift",
                                 .enDesc = "Some gems",
                                 .jpTitle = "ギフト",
                                 .jpDesc = "ジェムの贈り物",
                                 .chTitle = "礼物",
                                 .chDesc = "宝石礼物"};
  const std::tuple<LANGUAGE, const char*, const char*> cases[] = {
      {LANGUAGE::KOREA, "선물", "보석 선물"},
      {LANGUAGE::ENGLISH, "Gift", "Some gems"},
      {LANGUAGE::JAPAN, "ギフト", "ジェムの贈り物"},
      {LANGUAGE::CHINA, "礼物", "宝石礼物"},
  };
  PostPop& mailbox = *GameManager::Instance->mPostPop;
  for (const auto& [language, title, desc] : cases) {
    // The language goes first because UiUpdate fills in the row's texts; the row is then looked up
    // afresh for each language.
    LanguageManager::Get().curruntLanguage = language;
    mailbox.UiUpdate({letter});
    const PostList& row = *mailbox.parent->GetAllInChildren<PostList>().at(0);
    EXPECT_EQ(row.title->GetText(), title);
    EXPECT_EQ(row.desc->GetText(), desc);
  }
}

}  // namespace
}  // namespace pluvenna
