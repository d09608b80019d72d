// The window in which the player chooses the language of mail and push messages.
#pragma once

#include <vector>

#include "screens/settings/setting_pop.h"
#include "shell/language_manager.h"

namespace pluvenna {

class LanguagePop : public SettingsSubPop {
 public:
  // In the order of LANGUAGE.
  std::vector<Image*> buttonImage;

  void Refresh();
  void LanguageChange(LANGUAGE lang);

 private:
  void Showing() override { Refresh(); }
};

}  // namespace pluvenna
