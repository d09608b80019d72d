/*
 * Plays the intro screen from its ways of signing in up to the island, and checks the analytics
 * events raised, the notice shown and the account kept. IntroTest calls an entry of IntroManager
 * directly through Enter, while IntroRetryTest presses the start button as a player would and cuts
 * the connection at a chosen moment. Faults come from a StubServer, put in place by changing
 * ServerData::URL, which is shared by the whole process. A Relaunch ends one run of the game and
 * starts the next on the stored data, so what must last is checked across it.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include <list>
#include <set>

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "data/constants.h"
#include "data/string_data.h"
#include "engine/audio/audio_source.h"
#include "engine/input/screen.h"
#include "holders/save_manager.h"
#include "player/player.h"
#include "player/targets.h"
#include "protocol/server_data.h"
#include "services/deployment.h"
#include "services/intro_manager.h"
#include "services/loading_canvas.h"
#include "services/security_manager.h"
#include "support/stub_server.h"
#include "support/temp_folder.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The account record and the four save slots.
constexpr const char* kStoredGame[] = {DATA::GAME_INFO, DATA::SLIME, DATA::BUILDING, DATA::ACTIVITY,
                                       DATA::USER};

// Being Tracked lets the test itself stand as the subscriber to the analytics signal, and
// Unsubscribe name it again.
class IntroTest : public testing::Test, public Tracked {
 protected:
  // Looked up at each call, as are the two below, so that no reference is held over a Relaunch.
  static GameInfoData& Account() { return SecurityManager::Instance->mGameInfoData; }
  SignInService& SignIn() { return player.GetGame().platform.signIn; }
  HttpClient& Http() { return player.GetGame().platform.http; }

  // The texts come in the order of kStoredGame, so back() is the user slot.
  std::vector<std::string> StoredGame() {
    std::vector<std::string> texts;
    for (const char* key : kStoredGame) texts.push_back(player.GetGame().platform.settings.GetString(key));
    return texts;
  }

  // Takes one way in, and returns the analytics events that it raises.
  std::vector<std::string> Enter(void (IntroManager::*entry)() = &IntroManager::MainSceneStart) {
    std::vector<std::string> events;
    // Belongs to the game that is running now, so it is fetched in each call and not kept by the
    // fixture.
    Signal<std::string_view>& logged = player.GetGame().platform.analytics.logged;
    logged.Subscribe(*this, [&](std::string_view event) { events.emplace_back(event); });
    (IntroManager::Instance->*entry)();
    // A fixed wait, not a condition: events raised later than this are not in the list.
    player.Wait(0.3f);
    // The handler writes into the local list, so it must be gone before this method returns.
    logged.Unsubscribe(*this);
    return events;
  }

  // Starts again on a device on which the game has never been played.
  void NewDevice() {
    // A list never moves its folders when it grows, so those of earlier devices stay where they
    // are. The new path counts from the Relaunch on.
    player.options.dataFolder = devices.emplace_back().Path();
    player.Relaunch();
  }

  // They outlive the game that is played in the last of them.
  std::list<TempFolder> devices;
  Player player{{.server = {.dev = true}}};
};

TEST_F(IntroTest, ShowsDifferentSlimesAndObeysTheMusicSwitch) {
  std::set<int> kinds;
  for (const SlimeCtrl* slime : IntroManager::Instance->slimeCtrl) kinds.insert(slime->mIndex);
  // The set drops duplicates: three slimes of kinds 1, 2 and 2 would give 2 against 3.
  EXPECT_EQ(kinds.size(), IntroManager::Instance->slimeCtrl.size());
  EXPECT_TRUE(IntroManager::Instance->bgm->IsPlaying());

  player.GetGame().platform.settings.SetInt(GameManager::kMusicOffSetting, 1);
  player.Relaunch();
  EXPECT_FALSE(IntroManager::Instance->bgm->IsPlaying());
}

TEST_F(IntroTest, AGuestStaysTheSameMemberAndKeepsTheAccountWithAGamesSignIn) {
  // With no games account the sign-in fails first, and the entry still goes through as a guest.
  EXPECT_THAT(Enter(), ElementsAre("social login error", "login success"));
  EXPECT_EQ(Account().awayTime, std::numeric_limits<int>::max());
  // A copy, as Account() gives the live record, which the relaunches below would change.
  const GameInfoData guest = Account();
  ASSERT_TRUE(player.WaitUntil([] { return !IntroManager::Instance && !LoadingCanvas::Instance; }, 8));
  EXPECT_TRUE(GameManager::Instance->WorldIsBuilt());

  player.Relaunch();
  // A cancelled sign-in leaves a returning guest as the member they were, with no error event.
  SignIn().SetAccount({"someone", "Someone"}, SignInStatus::Cancelled);
  EXPECT_THAT(Enter(), ElementsAre("login success"));
  EXPECT_EQ(Account().memberId, guest.memberId);

  player.Relaunch();
  SignIn().SetAccount({"someone", "Someone"});
  Enter();
  // The id is now that of the games account while the index is still the guest's: the account was
  // linked to the member, and no second member was made.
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
    // The text of the notice doubles as the account id, so each entry signs in under an id of its
    // own, and the check of memberId below cannot pass on the other's.
    SignIn().SetAccount({notice, "Someone"}, SignInStatus::Failed);
    Enter(entry);
    EXPECT_TRUE(TextIsVisible(StringData::NETWORK_ERROR));
    // Play throws when a step cannot be done, so this holds only if the notice closes and the
    // start button comes back.
    EXPECT_NO_THROW(player.Play("tap node introNoticePop/okButton\nuntil node startButton 6"));
    SignIn().SetAccount({notice, "Someone"});
    Enter(entry);
    EXPECT_EQ(Account().memberId, notice);
  }
  player.Relaunch();
  Enter(&IntroManager::EditorLogin);
  EXPECT_EQ(Account().memberId, DeploymentSettings().editorMember);

  player.Relaunch();
  // Emptied first, so that the 32 characters can only come from this entry.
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
    // One answer serves all paths. The first three cases therefore end at the version check, and
    // the last gets past it and ends at the member request.
    stub.AnswerWith(each.answer);
    EXPECT_THAT(Enter(), ElementsAreArray(each.events));
    EXPECT_TRUE(TextIsVisible(each.notice));
    // The last answer carries the id "x", which must not reach the account, as the reply is
    // incomplete.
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
  const std::vector<std::string> before = StoredGame();
  // Both checks make sure that there is a game to lose: comparing empty texts below would prove
  // nothing.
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
  // The answer for paths without one of their own: the version check passes, and only the member
  // request is refused in the loop.
  stub.AnswerWith({R"({"item":{"resultCode":"000"}})"});
  player.Play("until node startButton 6");
  for (const Case& each : cases) {
    SCOPED_TRACE(each.code);
    // The reply names a member "x" next to the refusing code, so an account that took it over
    // would differ from the stored one. The doubled braces are how fmt writes single ones.
    stub.AnswerWith(ServerData::MEMBER_INFO,
                    {fmt::format(R"({{"item":{{"resultCode":"{}","memberId":"x"}}}})", each.code)});
    EXPECT_THAT(Enter(), ElementsAreArray(each.events));
    EXPECT_TRUE(TextIsVisible(each.notice));
    // A refusal by the server must not be told as a lost connection.
    EXPECT_FALSE(TextIsVisible(StringData::NETWORK_ERROR));
    // Closing the notice is the way back to the start button, for another try.
    EXPECT_NO_THROW(player.Play("tap node introNoticePop/okButton\nuntil node startButton 2"));
    // What the account would store now is what it stored before.
    SecurityManager::Instance->SaveGameInfo();
    EXPECT_EQ(StoredGame(), before);
  }
}

// Each case is tried from a first run or from a returning player's run, fails twice, and then goes through
// once the network is back.
class IntroRetryTest : public IntroTest {
 protected:
  // Presses start `presses` times in quick succession, and runs until `ended`. Returns the analytics events.
  std::vector<std::string> PressStart(int presses, const std::function<bool()>& ended) {
    std::vector<std::string> events;
    Signal<std::string_view>& logged = player.GetGame().platform.analytics.logged;
    logged.Subscribe(*this, [&](std::string_view event) {
      events.emplace_back(event);
      // Between the version check and the member request.
      if (event == "social login error" && cutBeforeMember) player.SetNetwork(NetworkState::Off);
    });
    // The first press needs the button. The others are bare taps on the middle of the canvas,
    // whatever is there by then: three presses are one tap on the node and two bare ones.
    player.Play("tap node startButton");
    for (int press = 1; press < presses; ++press) player.Tap(kCanvasSize / 2.0f);
    // Read straight after the presses, before the game is run on to its end: a press that started
    // a second sign-in would show as a second request.
    EXPECT_LE(Http().InFlight(), 1u);
    EXPECT_TRUE(player.WaitUntil(ended, 15));
    // Long enough for a second attempt to show itself.
    player.Wait(1);
    logged.Unsubscribe(*this);
    return events;
  }

  // Undoes whatever any of the cases did, without asking which one it was. Each case has to call
  // its lose again before the next failure.
  void NetworkBack() {
    cutBeforeMember = false;
    player.SetNetwork(NetworkState::On);
    ServerData::URL = soundServer;
    Http().LimitTimeouts({});
  }

  // Set by a case and read in the handler of PressStart, which switches the network off in the
  // middle of a sign-in.
  bool cutBeforeMember = false;
  // The address that the game was launched with, noted before a case points ServerData::URL at the
  // stub.
  std::string soundServer;
};

TEST_F(IntroRetryTest, ASignInLostToTheNetworkChangesNothingAndIsTriedAgainWholeOnceItIsBack) {
  constexpr const char* kOpen = R"({"item":{"resultCode":"000"}})";
  StubServer stub;
  // Stands for all cases, though only the last gets as far as asking the stub for a member.
  stub.AnswerWith(ServerData::MEMBER_INFO, {"", 502});

  struct Case {
    const char* name;
    bool firstRun;
    std::function<void()> lose;
    std::vector<std::string> events;
    const char* notice;
  };
  // The order counts: a case that is not a first run relaunches on the device of the case before
  // it, and finds a member there because that case ended signed in and saved.
  const Case cases[] = {
      {"first run offline",
       true,
       [&] { player.SetNetwork(NetworkState::Off); },
       {"server check error 003", "first login error"},
       StringData::FIRST_NETWORK_ERROR},
      {"version check timed out",
       true,
       [&] {
         // Slower than the time-out of the version check, which is cut short here.
         stub.AnswerWith(ServerData::VERSION, {kOpen, 200, std::chrono::milliseconds(300)});
         // 50 ms against an answer that takes 300 ms, so the request always runs out of time
         // first.
         Http().LimitTimeouts(std::chrono::milliseconds(50));
         ServerData::URL = stub.Url();
       },
       {"server check error 003", "first login error"},
       StringData::FIRST_NETWORK_ERROR},
      {"member request lost on a first run",
       true,
       [&] { cutBeforeMember = true; },
       {"social login error", "login error 002"},
       StringData::NETWORK_ERROR},
      {"member request lost",
       false,
       [&] { cutBeforeMember = true; },
       {"social login error", "login error 002"},
       StringData::NETWORK_ERROR},
      {"member request with an HTTP error",
       false,
       [&] {
         // Replaces the slow answer that an earlier case left on the shared stub. The version
         // check now passes, and the 502 meets the member request.
         stub.AnswerWith(ServerData::VERSION, {kOpen});
         ServerData::URL = stub.Url();
       },
       {"social login error", "login error 001"},
       StringData::NETWORK_ERROR},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    each.firstRun ? NewDevice() : player.Relaunch();
    soundServer = ServerData::URL;
    player.Play("until node startButton 6");
    const std::vector<std::string> before = StoredGame();
    const std::string member = Account().memberId;
    // Shows that the case began as it says, with no member on a first run and one otherwise.
    ASSERT_EQ(member.empty(), each.firstRun);

    // Once pressed, and then again after the notice, three times at once.
    for (const int presses : {1, 3}) {
      each.lose();
      // The list must match exactly, so three presses at once may raise the events of one attempt
      // only.
      EXPECT_THAT(PressStart(presses, [&] { return TextIsVisible(each.notice); }),
                  ElementsAreArray(each.events));
      // Neither a half-made member nor an emptied slot may be left behind by the failed attempt.
      EXPECT_EQ(StoredGame(), before);
      NetworkBack();
      EXPECT_NO_THROW(player.Play("tap node introNoticePop/okButton\nuntil node startButton 2"));
    }

    // The third try, on the sound server, with two presses. It ends when both the intro and the
    // loading screen are gone, as the island is ready only then.
    const std::vector<std::string> events =
        PressStart(2, [] { return !IntroManager::Instance && !LoadingCanvas::Instance; });
    EXPECT_THAT(events, ElementsAre("social login error", "login success"));
    ASSERT_TRUE(GameManager::Instance && GameManager::Instance->WorldIsBuilt());
    EXPECT_TRUE(GameManager::Online());
    // A new player is a new member, greeted by the tutorial; one who comes back is the same member.
    EXPECT_FALSE(Account().memberId.empty());
    if (each.firstRun) {
      EXPECT_TRUE(GameManager::Instance->mTutorial);
    } else {
      EXPECT_EQ(Account().memberId, member);
    }
    // The tutorial holds the auto-save back.
    SaveManager::Instance->ServerEndSave();
  }
}

TEST_F(IntroTest, TheUpdateWindowOpensTheStoreAndTheMaintenanceWindowQuits) {
  player.Play("server least-version 999\nrelaunch");
  Enter();
  // The second tap needs the window to be still there, so two pages opened show that it does not
  // close on the first.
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
