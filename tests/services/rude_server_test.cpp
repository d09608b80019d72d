// Every kind of request against every kind of bad server, with frames running meanwhile as they really do.
#include "support/rude_server.h"

#include <gmock/gmock.h>

#include <map>
#include <thread>

#include "base/json_codec.h"
#include "holders/save_manager.h"
#include "player/island_test.h"
#include "player/recovery.h"
#include "protocol/replies.h"
#include "protocol/server_data.h"

namespace pluvenna {
namespace {

using namespace std::chrono_literals;
using testing::Each;
using testing::ElementsAre;
using testing::Pair;
using enum RudeServer::Manner;

using Callback = std::function<void(bool)>;
using Outcomes = std::map<std::string, std::vector<bool>>;

// The fields of all the endpoints' replies, so that one text answers any request.
struct AnyItem : LoadInfoItem {
  std::string postCount = "0";
  std::string securityData;

  JSON_RECORD("AnyItem", resultCode, memberIdx, memberId, nickname, saveTime, userInfoData, iSlimeData,
              iBuildingData, iActivityData, serverTime, postCount, securityData)
};

struct AnyReply {
  AnyItem item;
  // The text of an empty JSON array, so a reader that expects a list in this field finds one
  // without entries.
  std::string data = "[]";

  JSON_RECORD("AnyReply", item, data)
};

// Tests take Belongings before and after AskEverything. The reply's values differ from the
// player's, so a broken reply that was applied even in part would show in the comparison.
class RudeServerTest : public IslandTest {
 protected:
  // A success that would change the cash, the nickname and the hearts.
  static std::string TemptingReply() {
    // A copy, as is the user below: building the reply must not change the game under test.
    SecurityData account = Account();
    account.cash = 7;
    SavedGame game{.user = User()};
    game.user.heart = Cost(7, 'A');
    const Table<SaveData> slots = WriteSavedGame(game).data;
    // The named fields fill the LoadInfoItem base; the two values after it go by position to
    // postCount and securityData, so reordering AnyItem's members would swap them.
    return ToJson(AnyReply{{{.resultCode = ServerError::NONE,
                             .memberIdx = Member().memberIdx,
                             .memberId = Member().memberId,
                             .nickname = "다른 이름",
                             .userInfoData = slots.at(DATA::USER).data,
                             .iSlimeData = slots.at(DATA::SLIME).data,
                             .iBuildingData = slots.at(DATA::BUILDING).data,
                             .iActivityData = slots.at(DATA::ACTIVITY).data,
                             .serverTime = Member().serverTime.ToString()},
                            "0",
                            ToJson(account, DATA::SECURITY)}});
  }

  // Sends them all at once, and returns the outcome of every callback that each has made.
  Outcomes AskEverything(RudeServer::Manner manner) {
    const RudeServer server(manner, TemptingReply());
    // Kept so that the address can be put back at the end, since one player goes through many
    // manners in turn.
    const std::string soundUrl = std::exchange(ServerData::URL, server.Url());
    Http().SetLockstep(false);
    // In these manners the request ends only when the client gives up. Slow is left out, so that a
    // 200 ms limit cannot cut off the reply that its test waits for.
    const bool needsTimeOut = manner == Silent || manner == Stalls || manner == Drips;
    Http().LimitTimeouts(needsTimeOut ? std::optional(200ms) : std::nullopt);
    Hub().connectionTime = 30s;

    Outcomes outcomes;
    const auto note = [&](const std::string& request) -> Callback {
      // Indexing creates the entry at once, so a request whose callback never runs leaves an empty
      // list and fails the match instead of going unnoticed. The reference stays valid as more
      // requests are added, because std::map does not move its elements.
      return [&seen = outcomes[request]](bool success) { seen.push_back(success); };
    };
    for (const char* process : {ProcessType::ACHIEVE, ProcessType::POST, ProcessType::STORE}) {
      SecurityManager::Instance->Request(process, ActionType::REQUEST, 0, 0, note(process));
    }
    Hub().ServerConnCheck(note("time"));
    Hub().ServerConnCheckLoading(note("reconnect"));
    Hub().PostRequest([answered = note("mail")](bool success, const auto&) { answered(success); });
    Hub().GameSave(note("save"));
    Hub().GameLoad(note("load"));
    // The sleep gives the server real time to act while frames go on. The loop also keeps the
    // server alive until no request is in flight.
    for (; Http().InFlight() > 0; player.Frame()) std::this_thread::sleep_for(1ms);
    // Some callbacks come later than the reply, as those behind the loading overlay do; the extra
    // game time lets them in, along with any wrongful second call.
    player.Wait(2);

    ServerData::URL = soundUrl;
    Http().SetLockstep(true);
    Http().LimitTimeouts({});
    return outcomes;
  }

  // All that a failed request must leave alone, in memory and as it is stored. A number that a request took
  // stays taken, whatever came of it.
  std::string Belongings() {
    // Blanked on a copy, because a failed request may change these fields; all others of the
    // member must stay equal.
    GameInfoData member = Member();
    member.serverCheck = false;
    member.serverTime = {};
    member.requestNumber = 0;
    // Read back from the save data, so a load that had replaced the saved slots would show even
    // with the hearts in memory unchanged.
    const Cost storedHearts = ReadSavedGame(SaveManager::Instance->mSaveData).user.heart;
    return ToJson(member) + ToJson(Account()) + User().heart.text() + storedHearts.text();
  }

  HttpClient& Http() { return player.GetGame().platform.http; }
};

TEST_F(RudeServerTest, EachRequestFailsOnceAndChangesNothing) {
  const std::string before = Belongings();
  for (const auto manner : {Silent, HangsUp, Noise, NoisyBody, HalfBody, CutOff, Stalls, Drips, Floods}) {
    SCOPED_TRACE(static_cast<int>(manner));
    EXPECT_THAT(AskEverything(manner), Each(Pair(testing::_, ElementsAre(false))));
    // Compared with the state before the first manner, so a change made by any of them fails here
    // and in each round after it.
    EXPECT_EQ(Belongings(), before);
    EXPECT_TRUE(SaveManager::Instance->CanSave());
  }
  RequireRecovery(player);
}

TEST_F(RudeServerTest, ASlowReplyThatDoesArriveSucceedsOnce) {
  // The same reply as in the test above, accepted this time: the failures there come from the
  // server's manner, not from the content.
  EXPECT_THAT(AskEverything(Slow), Each(Pair(testing::_, ElementsAre(true))));
  EXPECT_EQ(Account().cash, 7);
}

TEST_F(RudeServerTest, AReturningPlayerGetsPastASilentServerAndPlaysOffline) {
  const RudeServer server(Silent, "");
  // Set before Relaunch, so that the new launch meets the silent server from its start.
  player.options.serverUrl = server.Url();
  player.options.startOnIsland = false;
  player.Relaunch();
  // Http() reaches the client of the game now running, so the limit is set after Relaunch has
  // replaced that game.
  Http().LimitTimeouts(50ms);
  player.Play("until node startButton 8\ntap node startButton\nuntil node settingButton 15");
  EXPECT_FALSE(GameManager::Online());
  // The silent server sent nothing, so this cash can only be what the game had kept locally.
  EXPECT_EQ(Account().cash, 1'000'000);
}

}  // namespace
}  // namespace pluvenna
