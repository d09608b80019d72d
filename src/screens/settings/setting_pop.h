// The settings window: sound and push switches, the cloud save and load, and the way to the mailbox, support
// and language windows.
#pragma once

#include <string>

#include "shell/panel_behaviour.h"

namespace pluvenna {

class Image;
class VellText;

class SettingPop : public PanelBehaviour {
 public:
  // The three switches.
  Image *bgmButton = nullptr, *effectButton = nullptr, *pushButton = nullptr;
  Image *bgmIcon = nullptr, *effectIcon = nullptr, *pushIcon = nullptr;
  VellText *bgmText = nullptr, *effectText = nullptr, *pushText = nullptr;

  VellText* idText = nullptr;
  VellText* versionText = nullptr;
  VellText* dataSaveText = nullptr;
  VellText* dataLoadText = nullptr;
  VellText* serviceText = nullptr;
  VellText* langSelectText = nullptr;
  VellText* purchasReText = nullptr;
  // The member's number is shown between these two.
  std::string idFirst = "76523";
  int idSecond = 20348246;

  void Initialize() override { click = false; }
  void Refresh();
  // What the player quotes to support. It is no credential.
  std::string DisplayedId() const;

  void BgmSoundOnOff();
  void EffectSoundOnOff();
  void PushOnOff();
  // These four do nothing while the game is offline.
  void DataSave();
  void DataLoad();
  void PostShow();
  void ServiceCenter();
  void LanguageChange();
  void PurchaseRe();

 private:
  void Showing() override { Refresh(); }
  void RefreshPush() const;
  void GiveWayTo(PanelBehaviour& window);
};

// Base of the windows that take the settings window's place, and bring it back when they close.
class SettingsSubPop : public PanelBehaviour {
 public:
  void Initialize() override { click = false; }
  void Close() { ReturnToSettings(); }

 protected:
  // False, and nothing happens, while another of the window's buttons is at work.
  bool ReturnToSettings();
};

}  // namespace pluvenna
