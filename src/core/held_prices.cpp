// Hearts paid for purchases that the server has yet to settle. A reply that is lost may come after the
// server has sold, or the request may never have reached it: only the account that a later reply brings
// tells which, so the hearts stay paid, in the save as well, until one does.

#include <algorithm>
#include <optional>

#include "base/log.h"
#include "core/game_manager.h"
#include "holders/data_manager.h"
#include "holders/save_manager.h"
#include "screens/menu/price.h"
#include "services/security_manager.h"
#include "services/server_request.h"

namespace pluvenna {
namespace {

bool SameThing(const HeldPriceData& a, const HeldPriceData& b) {
  return a.process == b.process && a.action == b.action && a.index == b.index;
}

template <class Levels>
std::optional<int> At(const Levels& levels, int index) {
  if (index < 0 || index >= std::ssize(levels)) return std::nullopt;
  return static_cast<int>(levels[index]);
}

// How many steps of the thing the account holds; nothing for what this game does not sell for hearts.
std::optional<int> SoldLevel(const HeldPriceData& held, const SecurityData& account) {
  const std::optional<HeldThing> thing = ThingOf(held);
  if (!thing) return std::nullopt;
  switch (*thing) {
    case HeldThing::RIDE: return At(account.buildComplete, held.index);
    case HeldThing::SKILL: return At(account.skillLevel, held.index);
    case HeldThing::UPGRADE: return At(account.upgradeLevel, held.index);
  }
  return std::nullopt;
}

// The price of that step in this game's tables, which may lack it.
std::optional<Price> PriceOf(const HeldPriceData& held, int step) {
  const DataManager& data = *DataManager::Instance;
  const auto within = [](const auto& list, int at) { return at >= 0 && at < std::ssize(list); };
  const auto stepOf = [&](const auto& table) -> std::optional<Price> {
    if (!within(table, held.index) || !within(table[held.index].skill, step)) return std::nullopt;
    return Price::Of(table[held.index], step);
  };
  const std::optional<HeldThing> thing = ThingOf(held);
  if (!thing) return std::nullopt;
  switch (*thing) {
    case HeldThing::RIDE:
      if (!within(data.mRidesData, held.index)) return std::nullopt;
      return Price::Of(data.mRidesData[held.index]);
    case HeldThing::SKILL: return stepOf(data.mSkillBalanceData);
    case HeldThing::UPGRADE: return stepOf(data.mUpgradeBlanceData);
  }
  return std::nullopt;
}

// The hearts of that step: none when it is sold for cash, which the server has taken. A step that the tables
// lack keeps what was paid.
Cost StepHearts(const HeldPriceData& held, int step) {
  const std::optional<Price> price = PriceOf(held, step);
  if (!price) return held.heart;
  return price->InCash() ? Cost() : price->hearts;
}

}  // namespace

int GameManager::HoldHearts(std::string_view process, std::string_view action, int index,
                            const Cost& hearts) {
  std::vector<HeldPriceData>& holds = mUserInfoData.heldPrice;
  HeldPriceData held{.process = process, .action = action, .index = index, .heart = hearts, .asking = true};
  for (const HeldPriceData& each : holds) held.key = std::max(held.key, each.key + 1);
  held.level = SoldLevel(held, SecurityManager::Instance->mSecurityData).value_or(0);
  holds.push_back(std::move(held));
  MinusHeart(hearts);
  // Stored at once: a game that dies before the reply must neither have the hearts back nor lose them.
  SaveManager::Instance->ServerEndSave();
  return holds.back().key;
}

void GameManager::SettleHeldPrice(int key, ReplyStatus status) {
  std::vector<HeldPriceData>& holds = mUserInfoData.heldPrice;
  const auto held =
      std::find_if(holds.begin(), holds.end(), [key](const auto& each) { return each.key == key; });
  if (held == holds.end()) return;
  // A refusal brings no account, and may refuse a copy of a request that the server has already sold, as an
  // intermediary sends on a poor connection: the purchase asks for the account (RequestPurchase).
  SecurityManager& security = *SecurityManager::Instance;
  if (status != ReplyStatus::Success) {
    held->asking = false;
    security.DoubtAccount();
    return;
  }
  // The account in hand shows the sale: it came with it, or with a later request, which the server carried
  // out after it. The server sells the step above the level that it holds, which the row may not have shown.
  const std::optional<int> level = SoldLevel(*held, security.mSecurityData);
  if (level && *level - 1 >= held->level) return PayFor(held - holds.begin(), *level - 1);
  GiveBack(held - holds.begin());
}

bool GameManager::SettleHeldPrices() {
  const SecurityData& account = SecurityManager::Instance->mSecurityData;
  std::vector<HeldPriceData>& holds = mUserInfoData.heldPrice;
  // The lowest level first, so that each takes the first step sold that no other hold has paid for.
  const auto earlier = [](const HeldPriceData& a, const HeldPriceData& b) {
    if (a.asking != b.asking) return !a.asking;
    return std::tie(a.level, a.key) < std::tie(b.level, b.key);
  };
  bool settled = false;
  for (auto next = std::min_element(holds.begin(), holds.end(), earlier);
       next != holds.end() && !next->asking; next = std::min_element(holds.begin(), holds.end(), earlier)) {
    settled = true;
    const std::ptrdiff_t at = next - holds.begin();
    const std::optional<int> sold = SoldLevel(*next, account);
    if (!sold)
      LogError("A held price names nothing that is sold: {}/{} {}", next->process, next->action, next->index);
    if (!sold || next->level >= *sold) {
      GiveBack(at);
      continue;
    }
    // Sold by an earlier reply that was lost. A ride has come up with the account (RaiseBuiltRides).
    PayFor(at, next->level);
  }
  return settled;
}

bool GameManager::HoldsHearts() const {
  return std::any_of(mUserInfoData.heldPrice.begin(), mUserInfoData.heldPrice.end(),
                     [](const HeldPriceData& held) { return !held.asking; });
}

void GameManager::PayFor(std::ptrdiff_t at, int step) {
  std::vector<HeldPriceData>& holds = mUserInfoData.heldPrice;
  const HeldPriceData held = holds[at];
  holds.erase(holds.begin() + at);
  // A hold of the same thing that was made at this level waits for the next step now.
  for (HeldPriceData& other : holds) {
    if (SameThing(other, held) && other.level <= step) other.level = step + 1;
  }
  const Cost cost = StepHearts(held, step);
  if (cost != held.heart) SetHearts(mUserInfoData.heart + held.heart - cost, worldIsBuilt);
}

void GameManager::GiveBack(std::ptrdiff_t at) {
  std::vector<HeldPriceData>& holds = mUserInfoData.heldPrice;
  const Cost hearts = holds[at].heart;
  holds.erase(holds.begin() + at);
  SetHearts(mUserInfoData.heart + hearts, worldIsBuilt);
}

}  // namespace pluvenna
