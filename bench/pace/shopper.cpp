/*
 * Spends the bot's hearts and gems. Offers from the outlook drive the decisions: they are bought
 * when possible, they tell BuyLevels when to hold back and which slime to raise, and missing rides
 * reduce the gems left for improvements. Purchases of novelties and improvements go through Order,
 * and levels through Raise. Since a press may fail to buy, novelties and levels are checked
 * against the live records before the diary hears of them.
 */
#include "pace/shopper.h"

#include "core/game_manager.h"
#include "holders/data_manager.h"
#include "pace/hands.h"
#include "screens/menu/background_level_ui.h"
#include "screens/menu/rides_ui.h"
#include "screens/menu/skill_level_list.h"
#include "screens/menu/skill_ui.h"
#include "screens/menu/slime_level_list.h"
#include "screens/menu/slime_level_ui.h"
#include "screens/menu/upgrade_level_list.h"
#include "world/effects/rainbow_tree_ctrl.h"

namespace pluvenna {
namespace {

// An upper limit; a slime closer to its last level gets only the levels it has left.
constexpr int kLevelsOfAPampering = 1000;
// A pampering may cost this share of one reward of all slimes.
constexpr double kPocketMoney = 0.5;

const Cost& Hearts() { return Island().mUserInfoData.heart; }

Cost PriceOfLevels(const SlimeData& slime, int count) {
  return Island().GetSlimelevelUpValue(slime.index, slime.strIndex, count);
}

// Doubling the income by levels would cost more than this, so growing first would only delay it.
bool IsWithinReach(const Cost& price) {
  const SlimeData* slime = BestGrower();
  if (!slime) return true;
  const Cost gain = Island().GetSlimeNowRewardValue(slime->index, slime->strIndex);
  // Doubling takes total / gain levels, each at about the price of the next one; multiplying out
  // avoids the division. With a total of 100, a gain of 2 and a level price of 30, doubling costs
  // 1500: a price of 1200 is worth saving for (2400 <= 3000), one of 2000 is not (4000 > 3000).
  return price * gain <= Island().GetTotalRewardValue() * PriceOfLevels(*slime, 1);
}

// Locked offers do not count, as levels may be what opens them. Nor do offers priced in gems,
// since levels are paid for with hearts.
bool IsSaving() {
  const std::vector<Offer> offers = Offers();
  return std::any_of(offers.begin(), offers.end(), [](const Offer& offer) {
    return !offer.price.InCash() && offer.Unlocked() && IsWithinReach(offer.price.hearts);
  });
}

struct LevelGoal {
  const SlimeData* slime = nullptr;
  int level = 0;
};

// The cheapest level that something is waiting for; failing that, a good step for the best slime.
LevelGoal NextLevelGoal() {
  constexpr int kGoodStep = 200;
  std::optional<std::pair<int, int>> first;
  for (const Offer& offer : Offers()) {
    for (const ConditionData& condition : offer.conditions) {
      if (condition.type != CONDITION_TYPE::SLIME_LEVEL || IsMet(condition)) continue;
      const std::pair wanted{condition.index, static_cast<int>(condition.count)};
      // Pairs compare by slime first and level second, so level 50 of slime 1 comes before level
      // 10 of slime 2.
      if (!first || wanted < *first) first = wanted;
    }
  }
  const SlimeData* slime = first ? Island().mSlime.data.Find(KeyOf(first->first)) : nullptr;
  // A distant level is approached in steps: for level 500, a slime at 120 is first sent to 320. If
  // the wanted slime is not owned yet, the best grower is used instead.
  if (slime) return {slime, std::min(first->second, slime->level + kGoodStep)};
  slime = BestGrower();
  return {slime, slime ? slime->level + std::min(kGoodStep, LevelsLeft(*slime)) : 0};
}

// Gems are kept for a ride from the time that its piece is the next to open.
int SpareGems() {
  int spare = Account().cash;
  for (const Offer& offer : Offers()) {
    // Ride indexes are compared with piece indexes. With 300 gems at piece 4, missing rides 4 and
    // 5 at 120 and 100 gems leave 80 to spare, and ride 6 is not yet considered. The result can be
    // negative.
    const bool near = offer.index <= Island().mUserInfoData.backgroundlevel + 1;
    if (offer.novelty == Novelty::Ride && near) spare -= offer.price.cash;
  }
  return spare;
}

// The learned skill whose next level costs the fewest gems.
std::optional<std::pair<int, Price>> CheapestSkillLevel() {
  std::optional<std::pair<int, Price>> cheapest;
  for (const SkillBalanceData& skill : DataManager::Instance->mSkillBalanceData) {
    const int level = Account().skillLevel[skill.index];
    // Level 0 is left to BuyNovelties, and a skill at its last level has no further entry to
    // price.
    if (level < 1 || level >= std::ssize(skill.skill)) continue;
    const Price price = Price::Of(skill, level);
    if (!cheapest || price.cash < cheapest->second.cash) cheapest = {skill.index, price};
  }
  return cheapest;
}

std::optional<Price> PriceOfShorterCooldowns() {
  const UpgradeBlanceData& upgrade = DataManager::Instance->mUpgradeBlanceData[kCooldownUpgrade];
  const int level = Account().upgradeLevel[kCooldownUpgrade];
  const bool unlocked = std::all_of(upgrade.condition.begin(), upgrade.condition.end(), IsMet);
  // Empty both while the upgrade is locked and after its last level.
  if (!unlocked || level >= std::ssize(upgrade.skill)) return std::nullopt;
  return Price::Of(upgrade, level);
}

// A price in gems brings a window that asks again.
template <class Row>
void Order(Hands& hands, MainUi::Tab tab, const std::vector<Row*>& rows, int index,
           PurchasePop* confirmation = nullptr) {
  hands.OpenMenu(tab);
  // `at` throws if the list has no such row. Nothing here tells whether the purchase went through.
  hands.Tap(rows.at(index), &Row::Click);
  if (confirmation && confirmation->isShow) hands.Tap(confirmation, &PurchasePop::Click);
}

}  // namespace

void Shopper::BuyNovelties() {
  // The list is made once, but price and conditions are checked again at each offer, so hearts
  // spent on one are missing for the next. What a purchase brings into line waits for the next
  // call.
  for (const Offer& offer : Offers()) {
    const bool treeIsBusy = offer.novelty == Novelty::Kind && Island().mRainbowTreeCtrl->isShow;
    if (!offer.price.Affordable() || !offer.Unlocked() || treeIsBusy) continue;
    Buy(offer);
    // Reads the records again, so a press that bought nothing is not noted as an arrival.
    if (!offer.Owned()) continue;
    const Price& price = offer.price;
    diary.NoteArrival(offer.novelty, offer.index, offer.name,
                      price.InCash() ? fmt::format("{} gems", price.cash) : price.hearts.text());
  }
}

void Shopper::Buy(const Offer& offer) {
  const GameManager& game = Island();
  switch (offer.novelty) {
    case Novelty::Kind: return Order(hands, MainUi::kSlimeTab, game.mSlimeLevelUi->mOrderList, offer.index);
    case Novelty::Piece:
      return Order(hands, MainUi::kIslandTab, game.mBackgroundLevelUi->mOrderList, offer.index);
    case Novelty::Ride:
      return Order(hands, MainUi::kRidesTab, game.mRidesUi->mOrderList, offer.index, game.mRidesBuyPop);
    case Novelty::Skill:
      return Order(hands, MainUi::kSkillTab, game.mSkillUi->mOrderList, offer.index, game.mSkillLevelupPop);
  }
}

void Shopper::BuyLevels(int leastLevels) {
  const auto worthBuying = [](const LevelGoal& goal, int least) {
    if (!goal.slime || IsSaving()) return false;
    // The minimum is capped by the distance to the goal: with 10 asked for and a goal 5 levels
    // away, the price of 5 is enough.
    return Hearts() >= PriceOfLevels(*goal.slime, std::min(least, goal.level - goal.slime->level));
  };
  if (!worthBuying(NextLevelGoal(), leastLevels)) return;
  hands.OpenMenu(MainUi::kSlimeTab);
  // `leastLevels` decides only whether to open the menu; from then on one affordable level will
  // do. The goal and the saving rule are judged again each time, as the last raise may have
  // unlocked something.
  for (LevelGoal goal = NextLevelGoal(); worthBuying(goal, 1); goal = NextLevelGoal()) {
    const int before = goal.slime->level;
    Raise(*goal.slime, goal.level);
    if (goal.slime->level > before) diary.NotePurchase();
    // Stops when a goal is not reached, or the same goal could come up again without end.
    if (goal.slime->level < goal.level) break;
  }
}

void Shopper::Raise(const SlimeData& slime, int level) {
  SlimeLevelList* const row = Island().mSlimeLevelUi->mOrderList[slime.index];
  // Nobody presses the single step ten times to stop on the exact level.
  const auto fits = [&](int levels, bool possible) {
    // Allows an overshoot of at most 9 levels. From 121 towards 320, a hundred leads to 221 and
    // another to 321, which is below 330; from 311 only a ten fits.
    return row->tenLevelObj->ActiveSelf() && possible && slime.level + levels < level + 10;
  };
  hands.Tap(row, &SlimeLevelList::Click);
  while (slime.level < level && row->levelPoss) {
    hands.TapAgain(row, fits(100, row->hundredPoss) ? &SlimeLevelList::HundredLevelClick
                        : fits(10, row->tenPoss)    ? &SlimeLevelList::TenLevelClick
                                                    : &SlimeLevelList::Click);
  }
}

void Shopper::BuyImprovements() {
  const GameManager& game = Island();
  const auto skill = CheapestSkillLevel();
  const std::optional<Price> cooldowns = PriceOfShorterCooldowns();
  const auto canSpare = [](const Price& price) {
    return price.Affordable() && (!price.InCash() || price.cash <= SpareGems());
  };
  // At most one improvement is bought per call, and at equal gem prices the cooldowns win. If they
  // cost more or cannot be spared, the skill is tried below.
  if (cooldowns && canSpare(*cooldowns) && (!skill || cooldowns->cash <= skill->second.cash)) {
    Order(hands, MainUi::kSkillTab, game.mSkillUi->mUpgradeList, kCooldownUpgrade, game.mUpgradeLevelupPop);
  } else if (skill && canSpare(skill->second)) {
    Order(hands, MainUi::kSkillTab, game.mSkillUi->mOrderList, skill->first, game.mSkillLevelupPop);
  }
}

void Shopper::PamperOldSlime() {
  for (const auto& [key, slime] : Island().mSlime.data) {
    const int levels = std::min(kLevelsOfAPampering, LevelsLeft(slime));
    if (levels == 0) continue;
    // Only the first slime that can still grow is considered. If it is too dear the round ends,
    // without a look at later ones.
    if (PriceOfLevels(slime, levels) > Island().GetTotalRewardValue() * kPocketMoney) return;
    hands.OpenMenu(MainUi::kSlimeTab);
    return Raise(slime, slime.level + levels);
  }
}

}  // namespace pluvenna
