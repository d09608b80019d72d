// Base of the windows that confirm a purchase for cash: a skill's level, an upgrade's level or a ride. The
// row that opens one has tested the price; the window does not test it again.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "shell/fade_behaviour.h"

namespace pluvenna {

class Image;
class VellText;
struct Price;

class PurchasePop : public FadeBehaviour {
 public:
  // Of the balance record on offer.
  int index = 0;

  Image* icon = nullptr;
  VellText* title = nullptr;
  // A first purchase shows what it brings; a level-up shows the effect before and after.
  Node* buyObj = nullptr;
  VellText* desc = nullptr;
  Node* preNextObj = nullptr;
  VellText* preDesc = nullptr;
  VellText* nextDesc = nullptr;

  Image* button = nullptr;
  Image* goodsIcon = nullptr;
  VellText* goodsTitle = nullptr;
  VellText* goodsValue = nullptr;

  void Initialize(int recordIndex);
  // What a row does for a price in cash.
  void Open(int recordIndex);

  virtual void Refresh() = 0;

  // The confirm button. The window closes when the server has answered, whatever it says.
  void Click();

 protected:
  void Showing() override { Refresh(); }

  virtual void Buy(std::function<void()> answered) = 0;

  // `effect` is a format text for one value.
  void ShowPurchase(const Price& price, std::string_view effect, int value);
  void ShowLevelUp(const Price& price, std::string_view effect, int valueNow, int valueNext);

  // Offers the step from `level` of a skill or an upgrade.
  template <class Record>
  void ShowStep(const Record& record, const Price& price, int level) {
    ShowName(record.koName, record.Icon);
    const int next = record.skill.at(level).value;
    if (level < 1) return ShowPurchase(price, record.colorDesc, next);
    ShowLevelUp(price, record.colorDesc, record.skill[level - 1].value, next);
  }

  void ShowName(std::string_view name, const std::string& picture);

 private:
  void ShowOffer(const Price& price, bool first);
};

}  // namespace pluvenna
