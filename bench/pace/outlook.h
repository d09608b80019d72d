// What a player knows of the running game by looking at its windows. Nothing here changes it.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "data/account_records.h"
#include "data/game_records.h"
#include "pace/diary.h"
#include "screens/menu/price.h"

namespace pluvenna {

struct ArchBalanceData;
class GameManager;

// Each sitting has an island of its own, so these are asked for anew every time.
GameManager& Island();
const SecurityData& Account();

// Something that is not owned yet, and is next in line or on show.
struct Offer {
  Novelty novelty;
  int index = 0;
  std::string_view name;
  Price price;
  std::span<const ConditionData> conditions;

  bool Unlocked() const;
  bool Owned() const;
};

// The next kind, the next piece, and the rides and skills that are missing.
std::vector<Offer> Offers();

bool IsMet(const ConditionData& condition);

// Of the slimes that can still grow, the one with the greatest reward.
const SlimeData* BestGrower();
Cost RewardOf(const SlimeData& slime);
int LevelsLeft(const SlimeData& slime);

bool HasPicture(int kind, int slot);
int PictureCount();
int AchievementLevel(const ArchBalanceData& row);

}  // namespace pluvenna
