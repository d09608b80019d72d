// The store: packages on one tab, cash on the other. It changes no money itself; its rows hand each press to
// GameManager.
#pragma once

#include <array>
#include <vector>

#include "shell/panel_behaviour.h"
#include "shell/tab_pair.h"

namespace pluvenna {

class StoreList;
class StorePackageList;

class StoreUi : public PanelBehaviour {
 public:
  enum Tab { kPackageTab, kCashTab };

  VellText* titleText = nullptr;
  TabPair tabs;
  // Where the rows go, by tab.
  std::array<Node*, 2> parent{};
  // The rows have been built.
  bool initialize = false;
  std::vector<StoreList*> mOrderList;
  std::vector<StorePackageList*> mPackageList;

  void Initialize() override;
  void Refresh();
  void RefreshSecond(float timer);
  void TabClick(int index);

 private:
  void Showing() override;
  void Hiding() override;
  void ClearBadge() const;
};

}  // namespace pluvenna
