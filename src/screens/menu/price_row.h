// Base of the rows of the bottom menu's panels: something to buy, its unlock conditions, and a button with
// three faces of which one shows. Each redraw decides whether a press may act; the press does not ask again.
#pragma once

#include <span>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace pluvenna {

class Button;
class Image;
class Sprite;
class VellText;
struct ConditionData;
struct Price;

class PriceRow : public Component {
 public:
  // Of its balance record, and so of its place in the panel.
  int index = 0;
  // A press buys.
  bool poss = false;

  Image* icon = nullptr;
  VellText* title = nullptr;
  VellText* desc = nullptr;
  Node* descobj = nullptr;

  Button* buttonObj = nullptr;
  Image* button = nullptr;
  Node* goodsButtonObj = nullptr;
  Image* goodsButtonIcon = nullptr;
  VellText* goodsButtonText = nullptr;
  VellText* goodsButtonValue = nullptr;
  Node* normalButtonObj = nullptr;
  VellText* normalButtonText = nullptr;
  Node* lockButtonObj = nullptr;
  Image* lockButtonIcon = nullptr;
  VellText* lockButtonText = nullptr;

  // Slot k shows condition k.
  Node* needGroupObj = nullptr;
  std::vector<Node*> needObj;
  std::vector<VellText*> needText;
  std::vector<Image*> needIcon;

 protected:
  // "LV.3 name", or the name alone below level 1.
  void ShowTitle(std::string_view name, int level);

  // Fills the slots, and tells whether every condition is met.
  bool DrawConditions(std::span<const ConditionData> conditions);

  // The description and the conditions share one place.
  void ShowDescription() { ShowDetails(true); }
  void ShowConditions() { ShowDetails(false); }

  // The states of the button. Only the first two can leave `poss` set.
  void OfferPurchase(const Price& price);
  void OfferLevel(const Price& price, int level);
  void ShowPlain(std::string_view caption);
  void ShowLocked();
  void ShowOffline();

  // Shows this face and hides the others. A button that cannot act is grey and disabled.
  virtual void ShowFace(Node* face);
  void SetPossible(bool possible, const Sprite& lit);

 private:
  void ShowDetails(bool described);
  void Offer(const Price& price, std::string_view caption, const Sprite& lit);
  void ShowBlocked(const Sprite& mark, std::string_view caption);
};

}  // namespace pluvenna
