// How the bot spends. It buys whatever is new as soon as it can, saves when that is quicker than growing,
// and otherwise puts its hearts into levels. Gems go to the rides first, and then to the skills.
#pragma once

#include "pace/outlook.h"

namespace pluvenna {

class Hands;

class Shopper {
 public:
  Shopper(Hands& hands, Diary& diary) : hands(hands), diary(diary) {}

  void BuyNovelties();
  // Does nothing while it is saving, or can afford fewer than `leastLevels`.
  void BuyLevels(int leastLevels);
  // Skill levels and shorter cooldowns.
  void BuyImprovements();
  // The levels of an early slime cost next to nothing, and count towards the achievements.
  void PamperOldSlime();

 private:
  void Buy(const Offer& offer);
  // Presses the row's buttons, the largest step first, until the level is reached or the hearts are spent.
  void Raise(const SlimeData& slime, int level);

  Hands& hands;
  Diary& diary;
};

}  // namespace pluvenna
