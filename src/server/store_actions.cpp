#include "server/store_actions.h"

#include <algorithm>

#include "base/crypto.h"
#include "data/constants.h"
#include "protocol/request_bodies.h"
#include "server/action.h"

namespace pluvenna {
namespace {

// The island counts the cooldown by its own frames. A player who has watched the ad should not lose the cash
// because the two clocks differ, so only a claim well inside the cooldown is refused.
constexpr double kEnforcedShareOfCooldown = 0.75;

constexpr int kSubscriptionDays = 30;
constexpr int kLastYear = 9999;
constexpr const char* kPurchaseRefused = "N";

// What the server needs of the text that the store signed.
struct SignedOrder {
  std::string orderId;
  std::string productId;
  // 0 is paid.
  int purchaseState = 0;

  JSON_RECORD("SignedOrder", orderId, productId, purchaseState)
};

std::optional<SignedOrder> VerifiedOrder(const SecurityStoreData& report, std::string_view storeKey) {
  if (!VerifySignature(storeKey, report.receipt, report.signature)) return std::nullopt;
  try {
    const auto order = FromJson<SignedOrder>(report.receipt);
    if (order.orderId.empty() || order.productId != report.productId || order.purchaseState != 0) {
      return std::nullopt;
    }
    return order;
  } catch (const JsonError&) {
    return std::nullopt;
  }
}

// Today's letter is the first, unless days of an earlier purchase are still to come.
void ExtendDailyCash(DailyCash& due, int cash, DateTime today) {
  if (due.daysLeft == 0) due.nextDay = today;
  due.cash = cash;
  due.daysLeft += kSubscriptionDays;
}

// Hearts are added by the client.
void GrantPackage(const Call& call, Member& member, int index) {
  const PackageInfoData& package = call.balance.mPackageBalanceData.data[index];
  const bool subscription = package.type == STORE_TYPE::SUBSCRIBE;
  PackageBuyData& bought = member.account.packageBuy[KeyOf(index)];
  bought = {
      .index = index,
      .buy = true,
      .buyTime = subscription ? std::max(bought.buyTime, call.now).AddDays(kSubscriptionDays) : call.now};

  for (const StoreRewardData& reward : package.reward) {
    switch (reward.type) {
      case STOREREWARD_TYPE::HEART: break;
      case STOREREWARD_TYPE::CASH: member.Credit(reward.value); break;
      case STOREREWARD_TYPE::CASH_DAY:
        ExtendDailyCash(member.ledger.dailyCash[KeyOf(index)], reward.value, call.Today());
        break;
      // Ads stay away until `buyTime`, which for a pass that is bought outright never comes.
      case STOREREWARD_TYPE::ADS_DELETE:
        if (!subscription) bought.buyTime = DateTime(kLastYear, 1, 1);
        break;
    }
  }
}

// False for a product that is not on sale.
bool GrantProduct(const Call& call, Member& member, std::string_view productId) {
  for (const StoreInfoData& row : call.balance.mStoreBalanceData.data) {
    if (row.type != STORE_TYPE::PAYMENT || row.id != productId) continue;
    member.Credit(row.value);
    return true;
  }
  const std::vector<PackageInfoData>& packages = call.balance.mPackageBalanceData.data;
  for (int index = 0; index < std::ssize(packages); ++index) {
    if (packages[index].id != productId) continue;
    GrantPackage(call, member, index);
    return true;
  }
  if (productId == PRODUCT_ID::PRE_REGISTRATION) {
    member.Credit(call.balance.mGlobalBlanceData.preReward);
    return true;
  }
  return productId == PRODUCT_ID::TEST;
}

// A client that missed the answer reports the same order again, and must hear the same answer.
bool Honour(const Call& call, Member& member, const SignedOrder& order) {
  if (const auto owner = call.store.OrderOwner(order.orderId)) return *owner == member.idx;
  if (!GrantProduct(call, member, order.productId)) return false;
  call.store.AddOrder(order.orderId, member.idx);
  return true;
}

}  // namespace

void ClaimFreeCash(Action& action) {
  const StoreInfoData& row = action.RowOf(action.call.balance.mStoreBalanceData.data);
  Require(row.type == STORE_TYPE::ADS, "This row is not free");
  DateTime& lastClaim = action.member.ledger.freeCashTime[KeyOf(action.index)];
  // A last claim in the future means that the server's clock was put back, which is not the player's fault.
  const double waited = (action.call.utcNow - lastClaim).TotalSeconds();
  Require(waited < 0 || waited >= row.cooltime * kEnforcedShareOfCooldown, "The cooldown is not over");
  action.Pay(row.value);
  lastClaim = action.call.utcNow;
}

void ReportPurchase(Action& action) {
  action.ExpectCashCount(0);
  const auto report = action.Body<SecurityStoreData>();
  const std::optional<SignedOrder> order = VerifiedOrder(report, action.call.options.storeKey);
  const bool granted = order && Honour(action.call, action.member, *order);
  action.data =
      ToJson(std::vector{StoreReulstData{report.productId, granted ? kPurchaseGranted : kPurchaseRefused}});
}

}  // namespace pluvenna
