// The support window. Each button opens the player's mail program on a letter that says who is asking.
#pragma once

#include <string>
#include <string_view>

#include "screens/settings/setting_pop.h"

namespace pluvenna {

class ServiceCenterPop : public SettingsSubPop {
 public:
  VellText* paymentText = nullptr;
  VellText* bugText = nullptr;
  VellText* etcText = nullptr;

  void Refresh();
  void Payment() { WriteTo(kPayment); }
  void Bug() { WriteTo(kBug); }
  void Etc() { WriteTo(kEtc); }

  static std::string MyEscapeURL(std::string_view url);

 private:
  // Positions in the table of support addresses.
  enum Category { kPayment, kBug, kEtc };

  void Showing() override { Refresh(); }
  static void WriteTo(Category category);
};

}  // namespace pluvenna
