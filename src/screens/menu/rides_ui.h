// The panel that sells rides, its rows, and the window that confirms a price in cash. A ride is built only
// once the server has accepted the purchase.
#pragma once

#include <vector>

#include "screens/menu/menu_panel.h"
#include "screens/menu/price_row.h"
#include "screens/menu/purchase_pop.h"

namespace pluvenna {

class RidesList : public PriceRow {
 public:
  void Draw(int ride);
  void Click();

 private:
  // The game was online at the last redraw.
  bool internet = false;
  // A purchase for hearts is under way.
  bool click = false;
};

class RidesBuyPop : public PurchasePop {
 public:
  void Refresh() override;

 private:
  void Buy(std::function<void()> answered) override;
};

class RidesUi : public MenuPanel {
 public:
  std::vector<RidesList*> mOrderList;

  void Initialize() override;
  void Refresh() override;
};

}  // namespace pluvenna
