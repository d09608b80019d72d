// Asks before a cloud save overwrites an earlier one, and before a cloud load replaces the local game.
#pragma once

#include <string_view>

#include "screens/settings/setting_pop.h"

namespace pluvenna {

class GameSaveLoadPop : public SettingsSubPop {
 public:
  enum class Kind { Save, Load };

  VellText* titleText = nullptr;
  VellText* descText = nullptr;
  VellText* cancleText = nullptr;
  VellText* confirmText = nullptr;

  using SettingsSubPop::Initialize;
  void Initialize(Kind type, std::string_view title, std::string_view desc);
  void Refresh();
  void Confirm();

  // Saves without asking, and tells the player how it went.
  static void SaveToCloud();

 private:
  void Showing() override { Refresh(); }

  Kind nowtype = Kind::Save;
};

}  // namespace pluvenna
