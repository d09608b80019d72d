/*
 * Answers questions about the island and the account from the live records, without keeping
 * copies. Offers gathers what could be bought next, and the caller then asks each offer whether it
 * is unlocked or owned. Both answers are worked out at the time of asking, so they change as
 * purchases go through.
 */
#include "pace/outlook.h"

#include "core/game_manager.h"
#include "holders/data_manager.h"
#include "services/security_manager.h"

namespace pluvenna {

GameManager& Island() { return *GameManager::Instance; }
const SecurityData& Account() { return SecurityManager::Instance->mSecurityData; }

// Without conditions the answer is yes, which is how a piece of the island is handled.
bool Offer::Unlocked() const { return std::all_of(conditions.begin(), conditions.end(), IsMet); }

bool Offer::Owned() const {
  switch (novelty) {
    case Novelty::Kind: return Island().mSlime.data.contains(KeyOf(index));
    case Novelty::Piece: return Island().mUserInfoData.backgroundlevel >= index;
    case Novelty::Ride: return Account().buildComplete[index];
    case Novelty::Skill: return Account().skillLevel[index] > 0;
  }
  return false;
}

std::vector<Offer> Offers() {
  const DataManager& data = *DataManager::Instance;
  std::vector<Offer> offers;
  // Kinds arrive in table order, so the number owned is also the index of the next one.
  if (const std::size_t next = Island().mSlime.data.size(); next < kSlimeKindCount) {
    const SlimeBalanceData& kind = data.mSlimeData[next];
    offers.push_back({Novelty::Kind, kind.index, kind.enName, {kind.goodsCount}, kind.condition});
  }
  // `backgroundlevel` is the index of the newest piece: at level 3, piece 4 is offered.
  if (const int next = Island().mUserInfoData.backgroundlevel + 1; next < kBackgroundCount) {
    const BackgroundData& piece = data.mBackgroundData[next];
    offers.push_back({Novelty::Piece, piece.index, piece.enName, {piece.goodsCount}, {}});
  }
  for (const RidesData& ride : data.mRidesData) {
    offers.push_back({Novelty::Ride, ride.index, ride.enName, Price::Of(ride), ride.condition});
  }
  for (const SkillBalanceData& skill : data.mSkillBalanceData) {
    offers.push_back({Novelty::Skill, skill.index, skill.enName, Price::Of(skill, 0), skill.condition});
  }
  // Matters for rides and skills, which were added above whether or not they are owned.
  std::erase_if(offers, std::mem_fn(&Offer::Owned));
  return offers;
}

// A slime that is missing counts as not grown enough. Condition types other than these two count
// as met.
bool IsMet(const ConditionData& condition) {
  if (condition.type == CONDITION_TYPE::BACKGROUND_LEVEL) {
    return Island().mUserInfoData.backgroundlevel >= condition.index;
  }
  if (condition.type != CONDITION_TYPE::SLIME_LEVEL) return true;
  const SlimeData* slime = Island().mSlime.data.Find(KeyOf(condition.index));
  return slime && slime->level >= condition.count;
}

// On a tie the earlier slime stays. Null when none can grow, so callers must check.
const SlimeData* BestGrower() {
  const SlimeData* best = nullptr;
  for (const auto& [key, slime] : Island().mSlime.data) {
    if (LevelsLeft(slime) > 0 && (!best || RewardOf(slime) > RewardOf(*best))) best = &slime;
  }
  return best;
}

Cost RewardOf(const SlimeData& slime) { return Island().GetSlimeRewardValue(slime.index, slime.strIndex); }

int LevelsLeft(const SlimeData& slime) {
  return DataManager::Instance->mGlobalBlanceData.slimeLevelMax - slime.level;
}

// A page or slot without a record counts as no picture.
bool HasPicture(int kind, int slot) {
  const Table<CollectionData>* page = Account().collection.Find(KeyOf(kind));
  const CollectionData* picture = page ? page->Find(KeyOf(slot)) : nullptr;
  return picture && picture->success;
}

int PictureCount() {
  int count = 0;
  for (int kind = 0; kind < kSlimeKindCount; ++kind) {
    for (int slot = 0; slot < kPhotoSlotCount; ++slot) count += HasPicture(kind, slot);
  }
  return count;
}

int AchievementLevel(const ArchBalanceData& row) {
  const int* claimed = Account().achieve.Find(KeyOf(row.index));
  return claimed ? *claimed : 0;
}

}  // namespace pluvenna
