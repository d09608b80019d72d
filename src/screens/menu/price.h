// What one purchase costs, in hearts or in cash, and the request that makes it.
#pragma once

#include <functional>
#include <string_view>

#include "data/island_balance.h"

namespace pluvenna {

class Image;
class Tracked;
class VellText;

struct Price {
  // For a skill or an upgrade, the step from `level` to the next.
  static Price Of(const SkillBalanceData& skill, int level);
  static Price Of(const UpgradeBlanceData& upgrade, int level);
  static Price Of(const RidesData& ride);

  bool InCash() const { return goods == GOODS_TYPE::CASH; }
  bool Affordable() const;
  void Show(Image& icon, VellText& amount) const;

  Cost hearts;
  int cash = 0;
  GOODS_TYPE goods = GOODS_TYPE::HEART;
};

// Asks the server for a purchase. Cash is paid there; hearts are held here at once, until a reply brings
// the account and shows what was sold (GameManager::HoldHearts). Then `answered` runs, and a failure
// brings the network notice; hearts that no longer cover the price ask nothing and answer false at once,
// without the notice. Nothing is answered once `owner` is gone.
void RequestPurchase(const Tracked& owner, std::string_view process, std::string_view action, int index,
                     const Price& price, std::function<void(bool success)> answered);

}  // namespace pluvenna
