#include <fmt/format.h>
#include <gmock/gmock.h>

#include <set>

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "data/constants.h"
#include "data/string_data.h"
#include "engine/audio/audio_source.h"
#include "holders/save_manager.h"
#include "player/player.h"
#include "player/targets.h"
#include "protocol/server_data.h"
#include "services/deployment.h"
#include "services/intro_manager.h"
#include "services/loading_canvas.h"
#include "services/security_manager.h"
#include "support/stub_server.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

class IntroTest : public testing::Test, public Tracked {
 protected:
  static GameInfoData& Account() { return SecurityManager::Instance->mGameInfoData; }
  SignInService& SignIn() { return player.GetGame().platform.signIn; }

  // Takes one way in, and returns the analytics events that it raises.
  std::vector<std::string> Enter(void (IntroManager::*entry)() = &IntroManager::MainSceneStart) {
    std::vector<std::string> events;
    Signal<std::string_view>& logged = player.GetGame().platform.analytics.logged;
    logged.Subscribe(*this, [&](std::string_view event) { events.emplace_back(event); });
    (IntroManager::Instance->*entry)();
    player.Wait(0.3f);
    logged.Unsubscribe(*this);
    return events;
  }

  Player player{{.server = {.dev = true}}};
};

TEST_F(IntroTest, ShowsDifferentSlimesAndObeysTheMusicSwitch) {
  std::set<int> kinds;
  for (const SlimeCtrl* slime : IntroManager::Instance->slimeCtrl) kinds.insert(slime->mIndex);
  EXPECT_EQ(kinds.size(), IntroManager::Instance->slimeCtrl.size());
  EXPECT_TRUE(IntroManager::Instance->bgm->IsPlaying());

  player.GetGame().platform.settings.SetInt(GameManager::kMusicOffSetting, 1);
  player.Relaunch();
  EXPECT_FALSE(IntroManager::Instance->bgm->IsPlaying());
}

TEST_F(IntroTest, AGuestStaysTheSameMemberAndKeepsTheAccountWithAGamesSignIn) {
  EXPECT_THAT(Enter(), ElementsAre("social login error", "login success"));
  EXPECT_EQ(Account().awayTime, std::numeric_limits<int>::max());
  const GameInfoData guest = Account();
  ASSERT_TRUE(player.WaitUntil([] { return !IntroManager::Instance && !LoadingCanvas::Instance; }, 8));
  EXPECT_TRUE(GameManager::Instance->WorldIsBuilt());

  player.Relaunch();
  SignIn().SetAccount({"someone", "Someone"}, SignInStatus::Cancelled);
  EXPECT_THAT(Enter(), ElementsAre("login success"));
  EXPECT_EQ(Account().memberId, guest.memberId);

  player.Relaunch();
  SignIn().SetAccount({"someone", "Someone"});
  Enter();
  EXPECT_EQ(Account().memberId, "someone");
  EXPECT_EQ(Account().memberIdx, guest.memberIdx);
}

TEST_F(IntroTest, TheOtherEntriesSignInOrEndAtTheirNotice) {
  const std::pair<void (IntroManager::*)(), const char*> entries[] = {
      {&IntroManager::AppleLoginProcess, "Game Center"}, {&IntroManager::backup, "Google Play"}};
  for (const auto& [entry, notice] : entries) {
    player.Relaunch();
    EXPECT_THAT(Enter(entry), ElementsAre("social login error"));
    EXPECT_TRUE(TextIsVisible(notice));
    SignIn().SetAccount({notice, "Someone"}, SignInStatus::Failed);
    Enter(entry);
    EXPECT_TRUE(TextIsVisible(StringData::NETWORK_ERROR));
    SignIn().SetAccount({notice, "Someone"});
    Enter(entry);
    EXPECT_EQ(Account().memberId, notice);
  }
  player.Relaunch();
  Enter(&IntroManager::EditorLogin);
  EXPECT_EQ(Account().memberId, DeploymentSettings().editorMember);

  player.Relaunch();
  Account().memberId = "";
  Enter(&IntroManager::TestGuestLogin);
  EXPECT_EQ(Account().memberId.size(), 32u);
}

TEST_F(IntroTest, AWrongAnswerEndsAtANoticeWithTheAccountUnchanged) {
  struct Case {
    StubServer::Answer answer;
    std::vector<std::string> events;
    const char* notice;
  };
  // The last passes for a version reply, and lacks all that a member reply needs.
  const Case cases[] = {
      {{"", 502}, {"server check error 002", "first login error"}, "최초 실행"},
      {{"<html>"}, {"server check error 001", "first login error"}, "최초 실행"},
      {{R"({"item":{"resultCode":"004"}})"}, {"server check error 001", "first login error"}, "최초 실행"},
      {{R"({"item":{"resultCode":"000","serverTime":"2030-01-01","memberIdx":"1","memberId":"x"}})"},
       {"social login error", "login error 001"},
       StringData::NETWORK_ERROR},
  };
  StubServer stub;
  ServerData::URL = stub.Url();
  for (const Case& each : cases) {
    stub.AnswerWith(each.answer);
    EXPECT_THAT(Enter(), ElementsAreArray(each.events));
    EXPECT_TRUE(TextIsVisible(each.notice));
    EXPECT_EQ(Account().memberId, "");
    EXPECT_FALSE(Account().serverCheck);
  }
}

TEST_F(IntroTest, AMemberRefusalSaysWhyKeepsTheGameAndLetsThePlayerTryAgain) {
  Enter();
  ASSERT_TRUE(player.WaitUntil([] { return !IntroManager::Instance && !LoadingCanvas::Instance; }, 8));
  // The tutorial holds the auto-save back.
  SaveManager::Instance->ServerEndSave();
  player.Relaunch();
  const StoredSettings& stored = player.GetGame().platform.settings;
  const auto storedGame = [&] {
    std::vector<std::string> texts;
    for (const char* key : {DATA::GAME_INFO, DATA::SLIME, DATA::BUILDING, DATA::ACTIVITY, DATA::USER}) {
      texts.push_back(stored.GetString(key));
    }
    return texts;
  };
  const std::vector<std::string> before = storedGame();
  ASSERT_FALSE(Account().memberId.empty());
  ASSERT_FALSE(before.back().empty());

  struct Case {
    const char* code;
    std::vector<std::string> events;
    const char* notice;
  };
  const Case cases[] = {
      {"001", {"social login error", "login NOT_FOUND_ID"}, "서버에서 계정 정보를 찾을 수 없습니다."},
      {"003", {"social login error"}, "로그인에 실패했습니다."},
      {"004", {"social login error"}, "로그인에 실패했습니다."},
  };
  StubServer stub;
  ServerData::URL = stub.Url();
  stub.AnswerWith({R"({"item":{"resultCode":"000"}})"});
  player.Play("until node startButton 6");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.code);
    stub.AnswerWith(ServerData::MEMBER_INFO,
                    {fmt::format(R"({{"item":{{"resultCode":"{}","memberId":"x"}}}})", each.code)});
    EXPECT_THAT(Enter(), ElementsAreArray(each.events));
    EXPECT_TRUE(TextIsVisible(each.notice));
    EXPECT_FALSE(TextIsVisible(StringData::NETWORK_ERROR));
    // Closing the notice is the way back to the start button, for another try.
    EXPECT_NO_THROW(player.Play("tap node introNoticePop/okButton\nuntil node startButton 2"));
    // What the account would store now is what it stored before.
    SecurityManager::Instance->SaveGameInfo();
    EXPECT_EQ(storedGame(), before);
  }
}

TEST_F(IntroTest, TheUpdateWindowOpensTheStoreAndTheMaintenanceWindowQuits) {
  player.Play("server least-version 999\nrelaunch");
  Enter();
  player.Play("repeat 2 tap node introUpdatePop/okButton");
  EXPECT_THAT(player.openedUrls, ElementsAre(DeploymentSettings().storePage, DeploymentSettings().storePage));
  EXPECT_FALSE(player.GetGame().engine.QuitRequested());

  player.Play("server maintenance closed\nrelaunch");
  Enter();
  player.Play("tap node introServerPop/okButton");
  EXPECT_TRUE(player.GetGame().engine.QuitRequested());
}

}  // namespace
}  // namespace pluvenna
