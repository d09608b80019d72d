/*
 * Fills in slime and skill records for design tools; a slime's `index` picks its variant from the
 * template's list, and an index outside that list throws.
 */
#include "data/island_balance.h"

namespace pluvenna {

SlimeBalanceData::SlimeBalanceData()
    : Priced(Refresh::AfterLoading, "0.000##########"),
      collectionData{{COLLECTION_TYPE::ACTIVITY, 0},
                     {COLLECTION_TYPE::ACTIVITY, 1},
                     {COLLECTION_TYPE::ACTIVITY, 2},
                     {COLLECTION_TYPE::RIDES}} {
  goodsCount = Cost(123.456, CharEnum::A);
}

void SlimeBalanceData::SlimeCtrlChange() {
  // Without variants, the former list stays as it is.
  if (slime.empty()) return;
  SlimeSetting.clear();
  for (const SkinVariant& variant : slime) {
    SlimeSetting.emplace_back(variant.name, static_cast<int>(SlimeSetting.size()));
  }
}

void SlimeBalanceData::SlimeCtrlChn() {
  SlimeCtrlChange();
  const SkinVariant& variant = slime.at(index);
  sprite = Icon = variant.icon;
  koName = enName = variant.name;
}

void SlimeBalanceData::SlimeInfoChange() {
  const SkinVariant& variant = slime.at(index);
  Icon = variant.icon;
  if (name.empty()) name = variant.name;
  if (enName.empty()) enName = variant.name;
}

void SkillBalanceData::SlimeCtrlChn() {
  constexpr int kLevelCount = 50;
  skill.clear();
  for (int level = 0; level < kLevelCount; ++level) {
    // The integer division raises the price at every third level: entries 0 to 2 cost 100, entry 3
    // costs 200, and entry 49 costs 1700 with a value of 265.
    skill.push_back({.cashCount = 100 * (1 + level / 3), .value = 20 + 5 * level});
  }
}

}  // namespace pluvenna
