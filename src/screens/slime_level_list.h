// The row of one slime kind: buys the kind, levels it up, and shows what its slime earns and does.
#pragma once

#include <optional>
#include <string>

#include "screens/price_row.h"

namespace pluvenna {

class Animation;
class GameManager;
struct SlimeData;

class SlimeLevelList : public PriceRow {
 public:
  static constexpr const char* kQuickButtonClip = "SlimeLevelButtonShow";

  // Buys many levels at once. It shows for a moment after a level-up.
  struct QuickButton {
    int levels = 0;
    bool poss = false;
    Node* obj = nullptr;
    Image* button = nullptr;
    Image* icon = nullptr;
    VellText* text = nullptr;
    Animation* anim = nullptr;
  };

  QuickButton ten{.levels = 10};
  QuickButton hundred{.levels = 100};
  // A press raises the slime by one level. `poss` is for buying the kind.
  bool levelPoss = false;

  // The time until the next heart, and the highlight while one is waiting.
  Node* barObj = nullptr;
  Image* barImage = nullptr;
  VellText* barText = nullptr;
  Node* lineObj = nullptr;

  void Draw(int kind);
  // Keeps an owned kind's description and bar up to date, once a frame.
  void DrawProgress();
  // Has the description written again, as after a change of level.
  void ForgetDescription() { described.reset(); }

  // Prices both quick buttons, whether or not they show.
  void PriceQuickButtons();
  void ShowQuickButtons();
  void HideQuickButtons();

  void Click();
  void TenLevelClick();
  void HundredLevelClick();
  // Points the camera at the slime.
  void Move();

 private:
  enum class Occupation { None, Ride, Activity };

  static Occupation OccupationOf(const SlimeData& slime);

  // Null while the kind is not owned.
  const SlimeData* Slime() const;
  Price PriceOfLevels(int levels) const;

  void DrawForSale();
  void DrawOwned(const SlimeData& slime);
  void Describe(Occupation occupation);

  void Hatch();
  void BuyLevels(bool possible, int levels, void (GameManager::*raise)(int, std::string_view));

  std::string strIndex;
  std::optional<Occupation> described;
};

}  // namespace pluvenna
