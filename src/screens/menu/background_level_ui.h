// The panel that opens the island's pieces, strictly one after another, for hearts.
#pragma once

#include <vector>

#include "screens/menu/menu_panel.h"
#include "screens/menu/price_row.h"

namespace pluvenna {

// One piece of the island. It has no conditions but the piece before it.
class BackgroundLevelList : public PriceRow {
 public:
  // Lies over a piece that is not open.
  Node* coverObj = nullptr;

  void Draw(int level);
  void Click();
};

class BackgroundLevelUi : public MenuPanel {
 public:
  VellText* backgroundTitle = nullptr;
  std::vector<BackgroundLevelList*> mOrderList;

  void Initialize() override;
  void Refresh() override;
};

}  // namespace pluvenna
