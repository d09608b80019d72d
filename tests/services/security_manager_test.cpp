/*
 * Drives requests through the live SecurityManager and checks what each one does to the account,
 * the member's data, the save and the log. The fixture runs a whole player on the "rich" fixture.
 * Requests go to the server that the player comes with until AnswerWith points ServerData::URL at
 * the stub, whose canned replies then stand in for it. Request runs the frames that a reply needs,
 * returns the callback outcomes and leaves the reply's text in data. SoundReply gives the
 * acceptable baseline that other tests spoil one field at a time.
 */
#include "services/security_manager.h"

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "base/log.h"
#include "base/version.h"
#include "core/game_manager.h"
#include "data/balance_tables.h"
#include "data/slime_utility.h"
#include "holders/save_manager.h"
#include "player/player.h"
#include "protocol/picture_name.h"
#include "protocol/request_bodies.h"
#include "protocol/server_data.h"
#include "shell/badge_manager.h"
#include "support/stub_server.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

class SecurityManagerTest : public testing::Test {
 protected:
  static SecurityManager& Security() { return *SecurityManager::Instance; }

  // The outcome of every callback that the request makes.
  std::vector<bool> Request(std::string_view process, std::string_view action, int index = 0, int cash = 0,
                            std::string body = {}) {
    std::vector<bool> outcomes;
    // The callback writes to a local by reference, so it has to run within the two frames below.
    // An ElementsAre(true) on the result proves both success and a single call; a callback that
    // never came would give an empty list.
    Security().Request(process, action, index, cash, std::move(body),
                       [&](bool success, const std::string& text) {
                         outcomes.push_back(success);
                         data = text;
                       });
    player.Frame();
    player.Frame();
    return outcomes;
  }

  // A sound reply for the stub to give, with 7 cash.
  static ProcessInfoData SoundReply() {
    SecurityData account;
    account.cash = 7;
    const GameInfoData& info = Security().mGameInfoData;
    // The nickname differs from the member's own, so a test can tell whether a reply was applied.
    // The server time lies 60 seconds behind the time already known, which must not turn into a
    // negative absence.
    return {.item = {.resultCode = "000",
                     .memberIdx = info.memberIdx,
                     .memberId = info.memberId,
                     .nickname = "다른 이름",
                     .postCount = "0",
                     .securityData = ToJson(account, DATA::SECURITY),
                     .serverTime = info.serverTime.AddSeconds(-60).ToString()}};
  }

  // The account starts from defaults and not from SoundReply's 7 cash, so just the edited field is
  // out of the ordinary. The edit is a plain function pointer, so the lambdas passed in cannot
  // capture.
  static StubServer::Answer AnswerWhere(void (*edit)(SecurityData&)) {
    SecurityData account;
    edit(account);
    ProcessInfoData reply = SoundReply();
    reply.item.securityData = ToJson(account, DATA::SECURITY);
    return {ToJson(reply)};
  }

  void AnswerWith(StubServer::Answer answer) {
    ServerData::URL = stub.Url();
    stub.AnswerWith(std::move(answer));
  }

  // Reads the text in the settings store, which shows what was really saved and not what the game
  // holds in memory.
  std::string StoredPlayer() { return player.GetGame().platform.settings.GetString(DATA::USER); }

  // Declared before the player, so it is destroyed after it and still exists while the player
  // shuts down.
  StubServer stub;
  Player player{{.startOnIsland = true, .fixture = "rich"}};
  std::string data;
};

TEST_F(SecurityManagerTest, DrivesEveryActionAgainstTheRealServer) {
  const BalanceTables& tables = ShippedBalanceTables();
  const SecurityData& account = Security().mSecurityData;
  std::int64_t cash = account.cash;
  // Sends the size of the change as the cash count and checks the signed change on the account: a
  // change of -50 sends 50 and expects 50 less. The expected total runs on from one action to the
  // next, so the order of the calls matters.
  const auto act = [&](const char* process, const char* action, int index, int change,
                       std::string body = {}) {
    EXPECT_THAT(Request(process, action, index, std::abs(change), std::move(body)), ElementsAre(true))
        << action;
    EXPECT_EQ(account.cash, cash += change) << action;
  };

  player.Play("skip 86400");
  act("achieve", "request", 0, 0);
  act("attendance", "attendanceReceive", 0, tables.mAttendanceBalanceData.data[0].value);
  act("skill", "skillUpgrade", 2, -tables.mSkillBalanceData[2].skill[0].CashPrice());
  act("skill", "upgrade", 2, -tables.mUpgradeBlanceData[2].skill[0].CashPrice());
  act("rides", "upgrade", 8, -tables.mRidesData[8].CashPrice());
  act("store", "freeCash", 0, tables.mStoreBalanceData.data[0].value);
  act("achieve", "reward", 0, tables.mArchBalanceData[0].Reward());
  for (const ArchBalanceData& mission : tables.mArchDayBalanceData) {
    act("achieve", "dayReward", mission.index, mission.Reward());
  }
  act("achieve", "dayRewardFinish", 0, tables.mArchDayFinishData.Reward());

  // The claim lists the reward of every row but marks row 1 alone as achieved, so the cash may
  // grow by that one reward and not by the sum.
  SecurityAchieveData claim;
  for (const ArchBalanceData& row : tables.mArchBalanceData) {
    claim.achieve[KeyOf(row.index)] = row.index == 1;
    claim.cash[KeyOf(row.index)] = row.Reward();
  }
  act("achieve", "totalReward", 0, claim.cash["1"],
      SlimeUtility::ConvertDataString("SecurityAchieveData", claim));

  // The first tier asks for tier.value photos, so one of each kind from 0 up to that count is
  // added before its reward is claimed. Each file name carries the current time, the member, and
  // the kind.
  const CollectionListData& tier = tables.mCollectionBalanceData.data[0];
  for (int kind = 0; kind < tier.value; ++kind) {
    CollectionData photo(0);
    photo.success = true;
    photo.fileName = PictureName{player.clock.Now(), account.memberIdx, kind, 0}.ToString();
    act("collection", "add", kind, 0, SlimeUtility::ConvertDataString(DATA::SECURITY, photo));
  }
  act("collection", "reward", 0, tier.rewardCount);

  // The receipt is signed with a freshly generated key. The request as a whole still succeeds; the
  // refusal shows in the "N" beside the product and in the unchanged cash.
  const SecurityStoreData forged{"cash_001", "{}", SigningKey::Generate().Sign("{}")};
  act("store", "buy", 0, 0, SlimeUtility::ConvertDataString("SecurityStoreData", forged));
  EXPECT_EQ(data, R"([{"productId":"cash_001","result":"N"}])");
  // The mail's cash is added to the expected total by hand, because act would otherwise send the
  // amount as the cash count, and this request sends 0.
  cash += WelcomeMail().count;
  act("post", "postReceive", 1, 0);
  act("post", "postTotalReceive", 0, 0);
  EXPECT_EQ(data, "[]");
}

// The name and id hold characters that would break the query apart if sent raw: "a&b" has to
// travel as a%26b, a space as %20, and the one letter 슬 as its three UTF-8 bytes.
TEST_F(SecurityManagerTest, SendsTheIdentityAndTheBodyEncoded) {
  GameInfoData& info = Security().mGameInfoData;
  info.memberId = "a&b";
  info.nickname = "슬 =";
  AnswerWith({});
  Request("store", "buy", 3, 40, "{\"x\":1}");
  EXPECT_EQ(stub.LastRequest(),
            fmt::format(
                "POST /game_process.json?memberIdx=1&memberId=a%26b&nickname=%EC%8A%AC%20%3D&os=A&version={}"
                "&processType=store&actionType=buy&index=3&cashCount=40&requestNumber=1 "
                "requestData=%7B%22x%22%3A1%7D",
                ApplicationVersion()));
}

TEST_F(SecurityManagerTest, AReplyThatIsNotWholeFailsOnceAndChangesNothing) {
  const auto spoiled = [](void (*spoil)(ProcessInfoData&)) {
    ProcessInfoData reply = SoundReply();
    spoil(reply);
    return StubServer::Answer{ToJson(reply)};
  };
  // Each entry departs from a good reply in one respect: the status, the JSON's shape, the result
  // code, a field that does not parse, an account text cut by one character, a negative amount, or
  // data of the wrong type.
  const StubServer::Answer answers[] = {
      {ToJson(SoundReply()), 500},
      {"<html>"},
      {"{}"},
      {R"({"item":{"resultCode":0}})"},
      spoiled([](ProcessInfoData& reply) { reply.item.resultCode = "004"; }),
      spoiled([](ProcessInfoData& reply) { reply.item.postCount = "many"; }),
      spoiled([](ProcessInfoData& reply) { reply.item.serverTime = "noon"; }),
      spoiled([](ProcessInfoData& reply) { reply.item.memberId = ""; }),
      spoiled([](ProcessInfoData& reply) { reply.item.securityData = ""; }),
      spoiled([](ProcessInfoData& reply) { reply.item.securityData.pop_back(); }),
      AnswerWhere([](SecurityData& account) { account.cash = -1; }),
      AnswerWhere([](SecurityData& account) { account.skillLevel[1] = -1; }),
      AnswerWhere([](SecurityData& account) { account.achieve["4"] = -1; }),
      spoiled([](ProcessInfoData& reply) { reply.data = "[7]"; }),
  };
  const std::string nickname = Security().mGameInfoData.nickname;
  for (const StubServer::Answer& answer : answers) {
    AnswerWith(answer);
    EXPECT_THAT(Request("post", "postTotalReceive"), ElementsAre(false)) << answer.body;
    EXPECT_EQ(data, "");
    EXPECT_EQ(Security().mSecurityData.cash, 1'000'000);
    EXPECT_EQ(Security().mGameInfoData.nickname, nickname);
    // A bad reply is not a lost connection, so the game stays online.
    EXPECT_TRUE(GameManager::Online());
  }

  // The unspoiled reply passes through the same path, which shows that the failures above came
  // from the spoiling. Its time is 60 seconds in the past, and the absence reads 0.
  AnswerWith({ToJson(SoundReply())});
  EXPECT_THAT(Request("post", "postTotalReceive"), ElementsAre(true));
  EXPECT_EQ(Security().mSecurityData.cash, 7);
  EXPECT_EQ(Security().mGameInfoData.awayTime, 0);
  EXPECT_TRUE(BadgeManager::Instance->badgeData.data.contains(BADGE_KEY::SETTING_POST));
}

// A level of 9999 is cut to the number of levels in the first skill's table, while the levels
// within range, 1 and 0, stay as sent.
TEST_F(SecurityManagerTest, ALevelBeyondTheTablesCountsAsTheLast) {
  AnswerWith(AnswerWhere([](SecurityData& account) { account.skillLevel = {9999, 1, 0}; }));
  Request("achieve", "request");
  const int last = std::ssize(ShippedBalanceTables().mSkillBalanceData[0].skill);
  EXPECT_THAT(Security().mSecurityData.skillLevel, ElementsAre(last, 1, 0));
}

TEST_F(SecurityManagerTest, SavesTheGameAfterAFailureTooButNotOverALoadedOne) {
  player.Play("network off");
  GameManager::Instance->mUserInfoData.adsCount = 123;
  EXPECT_THAT(Request("achieve", "request"), ElementsAre(false));
  EXPECT_FALSE(GameManager::Online());
  EXPECT_THAT(StoredPlayer(), HasSubstr("\"adsCount\":123"));

  player.Play("network on");
  GameManager::Instance->mUserInfoData.adsCount = 456;
  // Once autosaving is stopped, even a successful request leaves the save alone: memory holds 456,
  // but the stored text keeps 123.
  SaveManager::Instance->AutoSaveStop();
  EXPECT_THAT(Request("achieve", "request"), ElementsAre(true));
  EXPECT_TRUE(GameManager::Online());
  EXPECT_THAT(StoredPlayer(), HasSubstr("\"adsCount\":123"));
}

// The two events lie one second before midnight and exactly on it; the latter already belongs to
// the new day. The post request leaves both in place, and the achieve request does the dropping.
TEST_F(SecurityManagerTest, ANewDayDropsOnlyTheEventsBeforeIt) {
  const DateTime midnight = player.clock.Now().Date().AddDays(1);
  std::vector<DateTime>& events = GameManager::Instance->mUserInfoData.achieveDay[4];
  events = {midnight.AddSeconds(-1), midnight};
  player.Play("skip 86400");
  Request("post", "postTotalReceive");
  EXPECT_EQ(events.size(), 2u);
  Request("achieve", "request");
  EXPECT_THAT(events, ElementsAre(midnight));
}

TEST_F(SecurityManagerTest, TranslationsKeepTheFirstRecordOfEachText) {
  ProcessInfoData reply = SoundReply();
  // In this raw string the JSON holds an escaped backslash, so the parsed text has a backslash and
  // an n. The lookup below uses a real line break, so the manager must have converted it in both
  // key and translation.
  reply.data = R"([{"korea":"가\\n나","english":"a\\nb"},{"korea":"가\\n나","english":"second"}])";
  AnswerWith({ToJson(reply)});
  Request("request", "request");
  EXPECT_EQ(Security().mGameInfoData.languageData.at("가\n나").english, "a\nb");
}

TEST_F(SecurityManagerTest, AnOfflineStartKeepsTheLastAccountState) {
  Request("rides", "upgrade", 0, ShippedBalanceTables().mRidesData[0].CashPrice());
  player.Play("network off\nrelaunch");
  EXPECT_FALSE(GameManager::Online());
  EXPECT_TRUE(Security().mSecurityData.buildComplete[0]);
}

TEST_F(SecurityManagerTest, NoLogLineHoldsACredential) {
  std::string log;
  SetLogListener([&](LogLevel, std::string_view line) { log += line; });
  // Starting away from the island makes the relaunch pass through the start screen, so the lines
  // logged there are covered too.
  player.options.startOnIsland = false;
  player.Play("relaunch\nwait 5\ntap node startButton\nuntil node settingButton 10\npause\nresume");
  GameManager::Instance->GameSave({});
  GameManager::Instance->GameLoad({});
  Request("no", "such action");
  // The reply's body is the bare member id, so an error message that quoted the body would put it
  // in the log.
  AnswerWith({Security().mGameInfoData.memberId});
  Request("achieve", "request");
  player.Play("network off");
  Request("achieve", "request");
  // The listener holds a reference to the local log and must be removed before that goes out of
  // scope.
  SetLogListener({});

  // Proves that the listener caught request lines; with an empty log the two checks below would
  // mean nothing.
  EXPECT_THAT(log, HasSubstr("game_process.json"));
  EXPECT_THAT(log, Not(HasSubstr(Security().mGameInfoData.memberId)));
  EXPECT_THAT(log, Not(HasSubstr(player.GetGame().platform.settings.GetString("Push_Token"))));
}

}  // namespace
}  // namespace pluvenna
