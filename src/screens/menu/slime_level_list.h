// The row of one slime kind: buys the kind, levels it up, and shows what its slime earns and does.
#pragma once

#include <string>

#include "screens/menu/price_row.h"

namespace pluvenna {

class Animation;
class GameManager;
struct SlimeData;

class SlimeLevelList : public PriceRow {
 public:
  static constexpr const char* kQuickButtonClip = "SlimeLevelButtonShow";

  // A press raises the slime by one level, by ten or by a hundred. `poss` is for buying the kind.
  bool levelPoss = false;
  bool tenPoss = false;
  bool hundredPoss = false;
  // The description has been written since the panel's last full redraw.
  bool secondUpdate = false;

  // The quick buttons, which show for a moment after a level-up.
  Node* tenLevelObj = nullptr;
  Image* tenLevelButton = nullptr;
  Image* tenLevelIcon = nullptr;
  VellText* tenLevelText = nullptr;
  Animation* tenAnim = nullptr;
  Node* hundredLevelObj = nullptr;
  Image* hundredLevelButton = nullptr;
  Image* hundredLevelIcon = nullptr;
  VellText* hundredLevelText = nullptr;
  Animation* hundredAnim = nullptr;

  // The time until the next heart, and the highlight while one is waiting.
  Node* barObj = nullptr;
  Image* barImage = nullptr;
  VellText* barText = nullptr;
  Node* lineObj = nullptr;

  void Draw(int kind);
  // Keeps an owned kind's description and bar up to date, once a frame.
  void DrawProgress();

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
  // Null while the kind is not owned.
  const SlimeData* Slime() const;
  Price PriceOfLevels(int levels) const;

  void DrawForSale();
  void DrawOwned(const SlimeData& slime);
  void Describe(const SlimeData& slime);
  // Tells whether that many levels can be bought.
  bool PriceQuickButton(int levels, Image& face, Image& currency, VellText& amount) const;

  void Hatch();
  void BuyLevels(bool possible, int levels, void (GameManager::*raise)(int, std::string_view));

  std::string strIndex;
  // Which description was written last: at an activity, on a ride, or the plain reward.
  bool acPoss = false;
  bool bdPoss = false;
  bool normalPoss = false;
};

}  // namespace pluvenna
