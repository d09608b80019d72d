/*
 * Sends numbered actions and cloud saves to a real server and checks which are carried out, which
 * are refused, and which last number each reply states. Actions and saves share one count: a
 * number above the last, within the allowed lead, is carried out and becomes the last, while a
 * refused one leaves everything as it was. The fixture builds a request with Upgrade or Save, Send
 * turns the reply into an item, and Kept is taken before and after a refusal to show that nothing
 * moved.
 */
#include <fmt/format.h>

#include "server/member.h"
#include "server_fixture.h"

namespace pluvenna {
namespace {

using testing::Each;
using testing::HasSubstr;

constexpr int kPrice = 1;
const WireAction kUpgrade{"skill", "skillUpgrade", 0, kPrice};

// A guest who can raise a skill many times over, a gem at a time.
class RequestNumbersTest : public ServerFixture {
 protected:
  RequestNumbersTest() {
    // A hundred levels at one gem each, and 1000 gems: neither the level nor the cash runs out in
    // these tests, so the number alone decides, unless a test lowers the cash itself.
    balance.mSkillBalanceData[0].skill.assign(100, {.cashCount = kPrice});
    SetCash(1000);
  }

  void SetCash(int cash) {
    Edit([&](SecurityData& account) { account.cash = cash; });
  }

  static HttpRequest Numbered(HttpRequest request, const std::string& number) {
    // The number joins the query of the URL, for a save too, whose slots travel in the body. The
    // '&' needs a URL that already has a query.
    request.url += '&' + EncodeFields({{kRequestNumberField, number}});
    return request;
  }

  HttpRequest Upgrade(const std::string& number) const {
    return Numbered(guest.RequestFor(kUpgrade), number);
  }

  HttpRequest Save(const std::string& user) const {
    // Only the user slot varies, and it is the one that Kept reads back, so a save wrongly carried
    // out shows there.
    const HttpFields slots{
        {"userInfoData", user}, {"iSlimeData", "{}"}, {"iBuildingData", "{}"}, {"iActivityData", "{}"}};
    return guest.RequestFor(HttpMethod::Post, ServerData::GAME_SAVE, EncodeFields(slots));
  }

  template <class Data = ProcessInfoData>
  auto Send(const HttpRequest& request) {
    // Data names the reply type, as an action and a save answer with different items. The HTTP
    // status is not looked at: a refusal shows in resultCode.
    return FromJson<Data>(Fetch(http, request).body).item;
  }

  // What the server keeps of the guest: the account, the mailbox, the last number and the cloud save.
  std::string Kept() const {
    return ToJson(guest.Info()) + guest.Post<LoadInfoData>(ServerData::GAME_LOAD).item.userInfoData;
  }
};

TEST_F(RequestNumbersTest, ARequestNumberedNoHigherThanTheLastChangesNothing) {
  ASSERT_EQ(Send(Upgrade("5")).resultCode, "000");
  // The action took 5, so the save needs 6: a separate count for saves would accept lower numbers
  // later on.
  const HttpRequest lastSave = Numbered(Save(R"({"save":"newer"})"), "6");
  ASSERT_EQ(Send<SaveInfoData>(lastSave).resultCode, "000");
  // A later save would show in the save time.
  PassDays(1);
  const std::string kept = Kept();

  // With 6 as the last, these are the last itself, the one before it, one that was never sent, and
  // the value that the count starts from.
  for (const char* number : {"6", "5", "1", "0"}) {
    SCOPED_TRACE(number);
    const ProcessInfoItem action = Send(Upgrade(number));
    const SaveInfoItem save = Send<SaveInfoData>(Numbered(Save(R"({"save":"older"})"), number));
    EXPECT_THAT((std::vector{action.resultCode, save.resultCode}), Each("004"));
    EXPECT_THAT((std::vector{action.lastRequestNumber, save.lastRequestNumber}), Each("6"));
    EXPECT_NE(action.resultMsg, "");
  }
  // A copy of the very request that was carried out last.
  EXPECT_EQ(Send<SaveInfoData>(lastSave).lastRequestNumber, "6");
  EXPECT_EQ(Kept(), kept);
  // 7 is the next after 6, so the refusals above neither moved the count nor blocked it.
  EXPECT_EQ(Send(Upgrade("7")).resultCode, "000");
}

TEST_F(RequestNumbersTest, AnUnreadableNumberIsRefusedAndLocksNobodyOut) {
  int next = 1;
  for (const char* bad :
       {"abc", "-1", "+1", " 1", "1.5", "1e3", "9007199254740993", "99999999999999999999", ""}) {
    SCOPED_TRACE(bad);
    const std::string kept = Kept();
    const ProcessInfoItem refused = Send(Upgrade(bad));
    EXPECT_EQ(refused.resultCode, "004");
    EXPECT_THAT(refused.resultMsg, HasSubstr(kRequestNumberField));
    // next starts at 1, so the first refusal states "0". Then 1 is carried out, and the second
    // refusal states "1".
    EXPECT_EQ(refused.lastRequestNumber, std::to_string(next - 1));
    EXPECT_EQ(Send<SaveInfoData>(Numbered(Save("{}"), bad)).resultCode, "004");
    EXPECT_EQ(Kept(), kept);

    // A good number follows each bad one, which shows that the member can still play on after the
    // refusal.
    const std::string number = std::to_string(next++);
    EXPECT_EQ(Send(Upgrade(number)).lastRequestNumber, number);
  }
}

// A number at the top of the range, or far above the member's last, would leave no room for the member's next
// requests: it is refused as malformed, and states the last number, above which the game goes on.
TEST_F(RequestNumbersTest, ANumberFarAboveTheLastIsRefusedAndLeavesRoomForTheNext) {
  ASSERT_EQ(Send(Upgrade("40")).resultCode, "000");
  std::int64_t last = 40;
  const std::int64_t top = kLargestRequestNumber;
  // 0 stands for the first number beyond the lead.
  for (std::int64_t far : {top, top - 1, top / 2, std::int64_t{1} << 40, std::int64_t{0}}) {
    if (far == 0) far = last + kRequestNumberLead + 1;
    SCOPED_TRACE(far);
    const std::string kept = Kept();
    const ProcessInfoItem refused = Send(Upgrade(std::to_string(far)));
    EXPECT_EQ(refused.resultCode, "004");
    EXPECT_THAT(refused.resultMsg, HasSubstr(kRequestNumberField));
    const SaveInfoItem save = Send<SaveInfoData>(Numbered(Save("{}"), std::to_string(far)));
    EXPECT_EQ(save.resultCode, "004");
    EXPECT_THAT((std::vector{refused.lastRequestNumber, save.lastRequestNumber}), Each(std::to_string(last)));
    EXPECT_EQ(Kept(), kept);

    // Counts on from the number in the refusal, not from the test's own, as this reply is all that
    // a game has to find its way back.
    const std::int64_t stated = std::stoll(refused.lastRequestNumber);
    EXPECT_EQ(Send(Upgrade(std::to_string(stated + 1))).resultCode, "000");
    EXPECT_EQ(Send<SaveInfoData>(Numbered(Save("{}"), std::to_string(stated + 2))).resultCode, "000");
    last = stated + 2;
  }
  // A game ahead by as many requests as may be lost is carried out.
  EXPECT_EQ(Send(Upgrade(std::to_string(last + kRequestNumberLead))).resultCode, "000");
}

TEST_F(RequestNumbersTest, ARequestWithoutANumberIsCarriedOutAsItComes) {
  ASSERT_EQ(Send(Upgrade("7")).resultCode, "000");
  const int cash = guest.Account().cash;
  const HttpRequest upgrade = guest.RequestFor(kUpgrade);
  const HttpRequest save = Save("{}");
  // The same two requests go out twice. With no number to tell a copy from a new request, both
  // upgrades are paid for, and the last number stays at 7.
  for (int copy = 0; copy < 2; ++copy) {
    const ProcessInfoItem reply = Send(upgrade);
    EXPECT_EQ(reply.resultCode, "000");
    EXPECT_EQ(reply.lastRequestNumber, "7");
    EXPECT_EQ(Send<SaveInfoData>(save).resultCode, "000");
  }
  EXPECT_EQ(guest.Account().cash, cash - 2 * kPrice);
  EXPECT_EQ(guest.Info().lastRequestNumber, "7");
}

TEST_F(RequestNumbersTest, ARequestRefusedByItsOwnRuleDoesNotUseUpItsNumber) {
  SetCash(kPrice - 1);
  // The number is good and the cash is not. The count stays at 0, so 3 can be sent again once
  // there is enough.
  EXPECT_EQ(Send(Upgrade("3")).resultMsg, "Too little cash");
  EXPECT_EQ(guest.Info().lastRequestNumber, "0");
  SetCash(kPrice);
  EXPECT_EQ(Send(Upgrade("3")).lastRequestNumber, "3");

  // Here "004" comes from the unreadable save and not from its number: 4 is accepted below with a
  // readable one.
  EXPECT_EQ(Send<SaveInfoData>(Numbered(Save("not a record"), "4")).resultCode, "004");
  EXPECT_EQ(guest.Info().lastRequestNumber, "3");
  EXPECT_EQ(Send<SaveInfoData>(Numbered(Save("{}"), "4")).resultCode, "000");
  EXPECT_EQ(guest.Info().lastRequestNumber, "4");
}

TEST_F(RequestNumbersTest, TheSignInAndEveryActionStateTheLastNumber) {
  EXPECT_EQ(guest.Info().lastRequestNumber, "0");
  EXPECT_EQ(Send(guest.RequestFor(kUpgrade)).lastRequestNumber, "0");
  EXPECT_EQ(Send(Upgrade("41")).lastRequestNumber, "41");
  ASSERT_EQ(Send<SaveInfoData>(Numbered(Save("{}"), "42")).resultCode, "000");
  // The new server reads the same folder, so 42 can only come from what was stored.
  Restart();
  EXPECT_EQ(guest.Info().lastRequestNumber, "42");
  EXPECT_EQ(Send(guest.RequestFor({"post", "postTotalReceive"})).lastRequestNumber, "42");
  // The ledger of a member stored before requests were numbered.
  EXPECT_EQ(FromJson<Ledger>(R"({"freeCashTime":{},"dailyCash":{}})").lastRequest, 0);
}

TEST_F(RequestNumbersTest, OneNumberSentAtOnceOnManyConnectionsIsCarriedOutOnce) {
  constexpr int kCopies = 24;
  const int cash = guest.Account().cash;
  const HttpRequest upgrade = Upgrade("1");
  int carried = 0;
  std::vector<std::string> lastNumbers;
  for (int copy = 0; copy < kCopies; ++copy) {
    http.Send(upgrade, [&](const HttpResponse& response) {
      const ProcessInfoItem item = FromJson<ProcessInfoData>(response.body).item;
      // Adds 1 for a reply of "000" and 0 for others, so of 24 copies exactly one may count.
      carried += item.resultCode == "000";
      lastNumbers.push_back(item.lastRequestNumber);
    });
  }
  // The counters are captured by reference and read only after both calls, when the replies have
  // been handed over.
  http.WaitUntilLanded();
  http.Poll();
  EXPECT_EQ(carried, 1);
  EXPECT_THAT(lastNumbers, Each("1"));
  EXPECT_EQ(guest.Account().cash, cash - kPrice);
  // One level and one gem: a copy carried out without being reported as "000" would show in
  // either.
  EXPECT_EQ(guest.Account().skillLevel.at(0), 1);
}

}  // namespace
}  // namespace pluvenna
