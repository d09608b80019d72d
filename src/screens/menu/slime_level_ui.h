// The panel that hatches slimes and levels them up, with one row for each kind. All of its prices are in
// hearts, and nothing here talks to the server.
#pragma once

#include <optional>
#include <vector>

#include "screens/menu/menu_panel.h"

namespace pluvenna {

class SlimeLevelList;
class VellText;

class SlimeLevelUi : public MenuPanel {
 public:
  VellText* slimeTitle = nullptr;
  std::vector<SlimeLevelList*> mOrderList;

  void Initialize() override;
  void Refresh() override;
  void UiUpdate(int index);
  // Once a frame while the panel is open.
  void RefreshSecond(float timer);

  // After a level-up: offers that row's +10 and +100 buttons for a moment, in place of any other row's.
  void LevelUpShow(int index);

 private:
  void Showing() override;
  void Hiding() override;

  Routine LevelUpShowAction();
  void LevelUpHide();

  // The row that was levelled up last, until its moment is over.
  std::optional<int> levelUpButtonShow;
  float hideTime = 0;
  Task levelUPButtonRoutine;
  int updateIndex = 0;
};

}  // namespace pluvenna
