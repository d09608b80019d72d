/*
 * Changes the player's hearts and cash, and works out what slimes cost and earn. Each change of
 * hearts here goes through SetHearts and each change of cash through ChangeCash, which keep the
 * balances within their bounds. Prices and rewards both grow from one base value for each kind of
 * slime, through SlimeLevelUpCalculator. Hearts belong to the saved records, cash to the account
 * in SecurityManager.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "base/log.h"
#include "core/game_manager.h"
#include "data/saved_game.h"
#include "holders/data_manager.h"
#include "services/security_manager.h"
#include "shell/main_ui.h"

namespace pluvenna {
namespace {

// A slime's reward is worth this many of its level-ups.
constexpr double kRewardFactor = 5;

const Cost& BaseValue(int kind) { return DataManager::Instance->mSlimeData[kind].goodsCount; }

Cost RewardAt(int kind, int level) {
  return GameManager::SlimeLevelUpCalculator(BaseValue(kind), level) * kRewardFactor;
}

// A debt with unit letters compares as more than zero, so only the sign of the mantissa gives it away. The
// top is that of the save, which would refuse more.
Cost WithinBounds(const Cost& amount) {
  if (amount.value.IsNegative()) return CharEnum::ZeroCost;
  return amount.digit > kMaxHeartGroups ? kMostHearts : amount;
}

void ChangeCash(double change) {
  int& cash = SecurityManager::Instance->mSecurityData.cash;
  constexpr double kMost = std::numeric_limits<int>::max();
  // Truncation goes towards zero, so 2.9 adds 2 and -2.9 takes 2. The sum is made in double and
  // clamped before the cast, so it cannot overflow the int: spending 50 out of 30 leaves 0.
  cash = static_cast<int>(std::clamp(cash + std::trunc(change), 0.0, kMost));
  GameManager::Instance->mMainUi->UiUpdate();
}

}  // namespace

void GameManager::SetHearts(const Cost& hearts, bool redraw) {
  mUserInfoData.heart = WithinBounds(hearts);
  // Without a redraw the counters show the old amount until something else updates them.
  if (redraw) mMainUi->UiUpdate();
}

void GameManager::PlusHeart(const Cost& value, bool autoUpdate) {
  SetHearts(mUserInfoData.heart + value, autoUpdate);
}
void GameManager::PlusHeart(double value, bool autoUpdate) {
  SetHearts(mUserInfoData.heart + value, autoUpdate);
}
void GameManager::MinusHeart(const Cost& value) { SetHearts(mUserInfoData.heart - value, true); }
void GameManager::MinusHeart(double value) { SetHearts(mUserInfoData.heart - value, true); }

void GameManager::PayHearts(const Cost& value) {
  PlusHeart(value, true);
  // Shows the amount paid, even if the upper bound kept part of it out of the balance.
  mMainUi->HeartTextEffect(value.text());
}

void GameManager::PlusCash(double value) { ChangeCash(value); }
void GameManager::MinusCash(double value) { ChangeCash(-value); }

Cost GameManager::SlimeLevelUpCalculator(const Cost& value, int level) {
  return DataManager::Instance->ValueAtLevel(value, level);
}

Cost GameManager::GetSlimeRewardValue(int index, std::string_view strIndex) const {
  return RewardAt(index, mSlime.data.at(strIndex).level);
}

Cost GameManager::GetSlimeNowRewardValue(int index, std::string_view strIndex) const {
  const int level = mSlime.data.at(strIndex).level;
  // At level 7 this is the reward at level 8 less the reward at level 7.
  return RewardAt(index, level + 1) - RewardAt(index, level);
}

Cost GameManager::GetSlimelevelUpValue(int index, std::string_view strIndex, int count) const {
  const int level = mSlime.data.at(strIndex).level;
  Cost price;
  for (int step = 0; step < count; ++step) {
    // Each step is priced at the level it starts from: 3 levels from level 10 cost the prices at
    // 10, 11 and 12.
    price = price + SlimeLevelUpCalculator(BaseValue(index), level + step);
  }
  return price;
}

Cost GameManager::GetTotalRewardValue() const {
  Cost total;
  for (const auto& [key, slime] : mSlime.data) total = total + RewardAt(slime.index, slime.level);
  return total;
}

void GameManager::Test() {
  constexpr int kSampleLevel = 5;
  const DataManager& data = *DataManager::Instance;
  const Cost calculated = SlimeLevelUpCalculator(BaseValue(0), kSampleLevel);
  const Cost& hundreds = data.levelup100.ten[0].rewardCount;
  const Cost byHand = BaseValue(0) * hundreds * hundreds * data.levelup[0].one[kSampleLevel].rewardCount;
  // The first two amounts differ only by an added zero, so they show whether addition leaves an
  // amount unchanged.
  for (const Cost& amount : {CharEnum::ZeroCost + calculated, calculated, byHand}) Log("{}", amount.text());
}

}  // namespace pluvenna
