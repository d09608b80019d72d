/*
 * Sends game actions such as upgrades, rewards, mail and purchases to a running server as a guest,
 * and checks the cash and the account afterwards. Do carries out an action that must succeed and
 * returns the change in cash; ExpectRefused sends one that must fail and compares the member's
 * state before and after. Receipts can also go through Report, since the outcome of a purchase is
 * in the reply's data. Expected sums come mainly from the fixture's balance tables, which several
 * tests edit first, and time moves through the fixture's clock and PassDays.
 */
#include <fmt/format.h>

#include <limits>

#include "protocol/request_bodies.h"
#include "server_fixture.h"

namespace pluvenna {
namespace {

using testing::IsEmpty;
using testing::SizeIs;

class ActionsTest : public ServerFixture {
 protected:
  // Carries the action out and returns by how much the cash changed.
  int Do(const WireAction& action) {
    const int before = guest.Account().cash;
    reply = guest.Act(action);
    EXPECT_EQ(reply.item.resultCode, "000") << action.name << ": " << reply.item.resultMsg;
    return guest.Account().cash - before;
  }

  // Compares the whole member info as JSON, so a refusal that still changed a field shows up. The
  // info holds the server time too, which means the clock has to stand still between the two
  // reads.
  void ExpectRefused(const WireAction& action) {
    const MemberInfoItem before = guest.Info();
    SCOPED_TRACE(fmt::format("{}/{} {} {} {}", action.process, action.name, action.index, action.cashCount,
                             action.body));
    EXPECT_EQ(guest.Act(action).item.resultCode, "004");
    EXPECT_EQ(ToJson(guest.Info()), ToJson(before));
  }

  void SetCash(int cash) {
    Edit([&](SecurityData& account) { account.cash = cash; });
  }

  WireAction Photo(int slime, int slot, std::string fileName) const {
    CollectionData photo(slot);
    photo.success = true;
    photo.fileName = std::move(fileName);
    return {"collection", "add", slime, 0, ToJson(photo)};
  }

  // Builds a claim that names each achievement row, with 0 for rows missing from levels, and asks
  // for the matching total. With {0: 2, 2: 1} that is twice the reward of row 0 plus once that of
  // row 2. An index without a row is dropped silently.
  WireAction ClaimAll(const std::map<int, int>& levels) const {
    SecurityAchieveData claim;
    int total = 0;
    for (const ArchBalanceData& row : balance.mArchBalanceData) {
      claim.achieve[KeyOf(row.index)] = levels.contains(row.index) ? levels.at(row.index) : 0;
      claim.cash[KeyOf(row.index)] = row.Reward();
      total += claim.achieve[KeyOf(row.index)] * row.Reward();
    }
    return {"achieve", "totalReward", 0, total, ToJson(claim)};
  }

  SecurityStoreData Receipt(const std::string& productId) const {
    // A random order id makes each receipt a new purchase, even for the same product. The
    // signature covers this exact text, so one more space breaks it.
    const std::string order = fmt::format(R"({{"orderId":"{}","productId":"{}"}})", RandomId(), productId);
    return {productId, order, storeKey.Sign(order)};
  }

  // Checks neither the result code nor the cash, which is left to the caller; at(0) throws, and so
  // fails the test, if the server returns no result.
  static std::string Report(const WireMember& member, const SecurityStoreData& receipt) {
    const std::string results = member.Act({"store", "buy", 0, 0, ToJson(receipt)}).data;
    return FromJson<std::vector<StoreReulstData>>(results).at(0).result;
  }

  ProcessInfoData reply;
};

TEST_F(ActionsTest, LevelsCostWhatTheTablesSayUpToTheLast) {
  // The entry at the present level is the price of the next: 0, then 60, then 50. After the free
  // step a price of 0 no longer matches, and -60 must not pass as a payment that adds cash.
  balance.mSkillBalanceData[1].skill = {{.cashCount = 0}, {.cashCount = 60}, {.cashCount = 50}};
  EXPECT_EQ(Do({"skill", "skillUpgrade", 1, 0}), 0);
  ExpectRefused({"skill", "skillUpgrade", 1, 0});
  ExpectRefused({"skill", "skillUpgrade", 1, -60});
  EXPECT_EQ(Do({"skill", "skillUpgrade", 1, 60}), -60);
  SetCash(49);
  ExpectRefused({"skill", "skillUpgrade", 1, 50});
  SetCash(50);
  EXPECT_EQ(Do({"skill", "skillUpgrade", 1, 50}), -50);
  ExpectRefused({"skill", "skillUpgrade", 1, 0});
  EXPECT_THAT(guest.Account().skillLevel, testing::ElementsAre(0, 3, 0));

  SetCash(1'000'000);
  for (const UpgradeInfoData& step : balance.mUpgradeBlanceData[2].skill) {
    EXPECT_EQ(Do({"skill", "upgrade", 2, step.CashPrice()}), -step.CashPrice());
  }
  ExpectRefused({"skill", "upgrade", 2, 0});
  ExpectRefused({"skill", "upgrade", 0, 0});
}

TEST_F(ActionsTest, EachRideIsBuiltOnce) {
  SetCash(1'000'000);
  for (const RidesData& ride : balance.mRidesData) {
    ExpectRefused({"rides", "upgrade", ride.index, ride.CashPrice() + 1});
    EXPECT_EQ(Do({"rides", "upgrade", ride.index, ride.CashPrice()}), -ride.CashPrice());
    ExpectRefused({"rides", "upgrade", ride.index, ride.CashPrice()});
  }
  EXPECT_THAT(guest.Account().buildComplete, testing::Each(true));
}

TEST_F(ActionsTest, RefusesIndexesBodiesAndActionsThatDoNotExist) {
  const WireAction indexed[] = {
      {"skill", "skillUpgrade"}, {"skill", "upgrade"},     {"rides", "upgrade"},
      {"achieve", "reward"},     {"achieve", "dayReward"}, {"collection", "reward"},
      {"store", "freeCash"},     {"post", "postReceive"},  {"attendance", "attendanceReceive"}};
  for (WireAction action : indexed) {
    for (const int index : {-1, 1000, std::numeric_limits<int>::min()}) {
      action.index = index;
      ExpectRefused(action);
    }
  }
  for (WireAction action : {WireAction{"achieve", "totalReward"}, {"collection", "add"}, {"store", "buy"}}) {
    // In turn: nothing, an object cut short, JSON of the wrong kind, a byte that is not UTF-8, and
    // nesting deep enough to exhaust a parser that recurses without a limit.
    for (const std::string& body : {std::string(), std::string("{"), std::string("7"), std::string("\xff"),
                                    std::string(100'000, '[')}) {
      action.body = body;
      EXPECT_EQ(guest.Act(action).item.resultCode, "004") << action.name;
    }
  }
  ExpectRefused({"rides", "skillUpgrade"});
  ExpectRefused({"", ""});
}

TEST_F(ActionsTest, AchievementsPayEachLevelOnce) {
  const ArchBalanceData& row = balance.mArchBalanceData[2];
  ExpectRefused({"achieve", "reward", 2, row.Reward() + 1});
  EXPECT_EQ(Do({"achieve", "reward", 2, row.Reward()}), row.Reward());

  WireAction greedy = ClaimAll({{0, 1}});
  ++greedy.cashCount;
  ExpectRefused(greedy);
  // One level of row 2 is already paid, so only maxLevel - 1 remain; the claim fails as a whole
  // and row 0 gets nothing either. The negative level in the next claim would otherwise lower the
  // total.
  ExpectRefused(ClaimAll({{0, 1}, {2, row.maxLevel}}));
  ExpectRefused(ClaimAll({{0, 2}, {2, -1}}));

  const WireAction rest = ClaimAll({{0, 2}, {2, row.maxLevel - 1}});
  EXPECT_EQ(Do(rest), rest.cashCount);
  EXPECT_EQ(guest.Account().achieve.at("0"), 2);
  ExpectRefused({"achieve", "reward", 2, row.Reward()});
}

TEST_F(ActionsTest, MissionsPayOnceADayAndStartOverWhenAsked) {
  const WireAction finish{"achieve", "dayRewardFinish", 0, balance.mArchDayFinishData.Reward()};
  // The second pass shows that the rewards can be earned again once the day has been reset.
  for (int day = 0; day < 2; ++day) {
    EXPECT_EQ(guest.Account().achieveDayTime, clock.Now().Date());
    for (const ArchBalanceData& mission : balance.mArchDayBalanceData) {
      ExpectRefused(finish);
      const WireAction claim{"achieve", "dayReward", mission.index, mission.Reward()};
      EXPECT_EQ(Do(claim), mission.Reward());
      ExpectRefused(claim);
    }
    EXPECT_EQ(Do(finish), finish.cashCount);
    // On the same day a request resets nothing: the message stays empty and the bonus stays
    // claimed.
    Do({"achieve", "request"});
    EXPECT_EQ(reply.item.resultMsg, "");
    ExpectRefused(finish);

    // Signing in must not start the day silently, or the client would never drop yesterday's counts.
    PassDays(1);
    EXPECT_TRUE(guest.Account().achieveDaySuccess);
    Do({"achieve", "request"});
    EXPECT_EQ(reply.item.resultMsg, "Reset achieve day data");
  }
}

TEST_F(ActionsTest, AttendanceTakesOneDayADayAndStartsOverAfterTheFifth) {
  const auto claim = [&](int day) {
    return WireAction{"attendance", "attendanceReceive", day, balance.mAttendanceBalanceData.data[day].value};
  };
  // The gaps between claims grow from one day to five, so missed days do not break the sequence;
  // after day 4 comes day 0, as (4 + 1) % 5 gives.
  for (const int day : {0, 1, 2, 3, 4, 0}) {
    const int next = (day + 1) % kAttendanceDayCount;
    ExpectRefused(claim(next));
    EXPECT_EQ(Do(claim(day)), claim(day).cashCount);
    EXPECT_EQ(guest.Account().attendanceTime, clock.Now().Date());
    ExpectRefused(claim(day));
    ExpectRefused(claim(next));
    PassDays(day + 1);
  }
}

TEST_F(ActionsTest, PhotosFillTheirSlotsAndReachTiers) {
  auto& tiers = balance.mCollectionBalanceData.data;
  tiers[0].value = 2;
  tiers[1].value = 3;
  const WireAction claim{"collection", "reward", 0, tiers[0].rewardCount};
  ExpectRefused(Photo(7, 1, "../../settings.db"));
  ExpectRefused(Photo(7, 1, PhotoName(7, 2)));
  // Slots 0 to 3 exist, so 4 is the first beyond them; kSlimeKindCount is likewise the first index
  // past the slime kinds.
  ExpectRefused(Photo(7, 4, PhotoName(7, 4)));
  ExpectRefused(Photo(kSlimeKindCount, 1, PhotoName(kSlimeKindCount, 1)));

  Do(Photo(7, 1, PhotoName(7, 1)));
  Do(Photo(7, 1, PhotoName(7, 1)));
  ExpectRefused(claim);
  Do(Photo(7, 3, PhotoName(7, 3)));
  const Table<CollectionData> slots = guest.Account().collection.at("7");
  EXPECT_EQ(slots.size(), 4u);
  EXPECT_EQ(slots.at("1").fileName, PhotoName(7, 1));

  EXPECT_EQ(Do(claim), claim.cashCount);
  ExpectRefused(claim);
  ExpectRefused({"collection", "reward", 1, tiers[1].rewardCount});
}

TEST_F(ActionsTest, FreeCashWaitsForMostOfItsCooldown) {
  const auto& rows = balance.mStoreBalanceData.data;
  const WireAction claim{"store", "freeCash", 0, rows[0].value};
  ExpectRefused({"store", "freeCash", 1, rows[1].value});
  EXPECT_EQ(Do(claim), rows[0].value);
  clock.Advance(TimeSpan::FromSeconds(rows[0].cooltime * 0.5));
  ExpectRefused(claim);
  // Now 95 percent of the cooldown has passed, which is enough, while half was not.
  clock.Advance(TimeSpan::FromSeconds(rows[0].cooltime * 0.45));
  // One below the largest int: the reward is cut to the 1 that still fits instead of overflowing.
  SetCash(std::numeric_limits<int>::max() - 1);
  EXPECT_EQ(Do(claim), 1);
}

TEST_F(ActionsTest, MailIsReceivedOnceAndOnlyByItsOwner) {
  // A letter of type 0 pays no cash, so the total received below is 1000 + 500 and the 999 is left
  // out, yet the letter still leaves the mailbox.
  Mail keepsake = CashMail(999, {});
  keepsake.type = 0;
  for (const Mail& mail : {CashMail(1000, {}), CashMail(500, {}), keepsake}) server->SendMail(1, mail);
  const std::vector<PostInfoItemArray> mailbox = guest.Post<PostInfoData>(ServerData::POST_REQUEST).itemArray;
  ASSERT_THAT(mailbox, SizeIs(4));
  const WireAction first{"post", "postReceive", std::stoi(mailbox[0].idx)};
  EXPECT_EQ(WireMember(http, guest.url).Act(first).item.resultCode, "004");

  EXPECT_EQ(Do(first), WelcomeMail().count);
  EXPECT_EQ(reply.item.postCount, "3");
  EXPECT_EQ(reply.data, ToJson(std::vector(mailbox.begin() + 1, mailbox.end())));
  ExpectRefused(first);
  EXPECT_EQ(Do({"post", "postTotalReceive"}), 1500);
  EXPECT_EQ(reply.item.postCount, "0");
  EXPECT_EQ(reply.data, "[]");
}

TEST_F(ActionsTest, OnlyAGenuineReceiptIsCreditedAndOnlyOnce) {
  const int before = guest.Account().cash;
  const SecurityStoreData genuine = Receipt("cash_001");
  const SecurityStoreData bad[] = {
      {"cash_006", genuine.receipt, genuine.signature},
      {"cash_001", genuine.receipt + " ", genuine.signature},
      {"cash_001", genuine.receipt, SigningKey::Generate().Sign(genuine.receipt)},
      {"cash_001", genuine.receipt, ""},
      {"cash_001", "no order", storeKey.Sign("no order")},
      Receipt("cash_999"),
      Receipt(""),
  };
  for (const SecurityStoreData& receipt : bad) EXPECT_EQ(Report(guest, receipt), "N") << ToJson(receipt);

  EXPECT_EQ(Report(guest, genuine), "Y");
  // A repeat by the same member is answered Y again without a second credit, which the sum at the
  // end proves; another member gets N.
  EXPECT_EQ(Report(guest, genuine), "Y");
  EXPECT_EQ(Report(WireMember(http, guest.url), genuine), "N");
  EXPECT_EQ(Report(guest, Receipt("pre_001")), "Y");
  Restart({.storeKey = ""});
  EXPECT_EQ(Report(guest, Receipt("cash_001")), "N");
  EXPECT_EQ(guest.Account().cash - before,
            balance.mStoreBalanceData.data[1].value + balance.mGlobalBlanceData.preReward);
}

TEST_F(ActionsTest, ASubscriptionMailsEachOfItsDaysAndRenewsFromItsEnd) {
  PackageInfoData& package = balance.mPackageBalanceData.data[1];
  package.type = STORE_TYPE::SUBSCRIBE;
  package.reward = {{STOREREWARD_TYPE::CASH, 300}, {STOREREWARD_TYPE::CASH_DAY, 7}};
  Do({"post", "postTotalReceive"});
  const DateTime start = clock.Now();

  EXPECT_EQ(Do({"store", "buy", 0, 0, ToJson(Receipt(package.id))}), 300);
  EXPECT_EQ(reply.item.postCount, "1");
  EXPECT_EQ(guest.Account().packageBuy.at("1").buyTime, start.AddDays(30));
  PassDays(3);
  EXPECT_THAT(guest.Post<PostInfoData>(ServerData::POST_REQUEST).itemArray, SizeIs(4));

  // Renewed on day 3, the subscription runs to day 60 and not to day 33, because the new 30 days
  // start at the old end.
  Report(guest, Receipt(package.id));
  EXPECT_EQ(guest.Account().packageBuy.at("1").buyTime, start.AddDays(60));
  PassDays(100);
  // One letter of 7 for each of the 60 days, 420 in all; the days after the end bring none.
  EXPECT_EQ(Do({"post", "postTotalReceive"}), 60 * 7);
  PassDays(1);
  EXPECT_THAT(guest.Post<PostInfoData>(ServerData::POST_REQUEST).itemArray, IsEmpty());

  // The day's letter comes before the action, and what is left agrees with the count.
  Report(guest, Receipt(package.id));
  PassDays(1);
  reply = guest.Act({"post", "postTotalReceive"});
  EXPECT_EQ(reply.item.postCount, "0");
  EXPECT_EQ(reply.data, "[]");
}

TEST_F(ActionsTest, AnAdPassBoughtOutrightNeverEnds) {
  PackageInfoData& package = balance.mPackageBalanceData.data[1];
  package.type = STORE_TYPE::JUST_ONE;
  package.reward = {{STOREREWARD_TYPE::ADS_DELETE}};
  Report(guest, Receipt(package.id));
  const PackageBuyData pass = guest.Account().packageBuy.at("1");
  EXPECT_TRUE(pass.buy);
  // A lasting pass is stored as a far end date, so code that compares buyTime with the present
  // needs no special case.
  EXPECT_GT(pass.buyTime.Year(), 3000);
}

TEST_F(ActionsTest, RequestsAtOnceCannotClaimOrSpendTwice) {
  constexpr int kCopies = 24;
  const int reward = balance.mAttendanceBalanceData.data[0].value;
  // The cash covers one upgrade. Even with the attendance reward added, what is left is 1000 short
  // of a second.
  const int price = 1000 + reward;
  // Each level gets the same price, so no copy is refused merely for sending a wrong sum.
  balance.mSkillBalanceData[0].skill.assign(kCopies, {.cashCount = price});
  SetCash(price);
  int granted = 0;
  for (int copy = 0; copy < kCopies; ++copy) {
    for (const WireAction& action :
         {WireAction{"attendance", "attendanceReceive", 0, reward}, {"skill", "skillUpgrade", 0, price}}) {
      http.Send(guest.RequestFor(action), [&](const HttpResponse& response) {
        granted += FromJson<ProcessInfoData>(response.body).item.resultCode == "000";
      });
    }
  }
  http.WaitUntilLanded();
  http.Poll();
  EXPECT_EQ(granted, 2);
  EXPECT_EQ(guest.Account().cash, reward);
}

}  // namespace
}  // namespace pluvenna
