/*
 * Draws the settings window and acts on its switches and buttons. A switch flips the live value
 * and then redraws from it, and the two sound switches also store the choice. Buttons that lead to
 * another window open that one and hide this one, and SettingsSubPop does the reverse on the way
 * back. In both directions the click flag lets one press through and blocks the rest until
 * Initialize clears it.
 */
#include "screens/settings/setting_pop.h"

#include "base/log.h"
#include "base/version.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/image_manager.h"
#include "platform/platform.h"
#include "protocol/server_data.h"
#include "screens/settings/game_save_load_pop.h"
#include "screens/settings/language_pop.h"
#include "screens/settings/post_pop.h"
#include "screens/settings/service_center_pop.h"
#include "services/security_manager.h"
#include "shell/main_ui.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

const GameInfoData& Account() { return SecurityManager::Instance->mGameInfoData; }

// Two values mean that there is no save: an empty time and the kNeverSaved mark.
bool HasCloudSave() { return !Account().saveTime.empty() && Account().saveTime != kNeverSaved; }

// How a switch looks in one of its two positions.
struct Look {
  // Held by reference, so the sprite must outlive the Look. The callers pass sprites that belong
  // to ImageManager.
  const Sprite& icon;
  const char* text;
};

void DrawSwitch(Image& button, Image& icon, VellText& text, bool on, Look whenOn, Look whenOff) {
  const Look& look = on ? whenOn : whenOff;
  button.sprite = on ? ImageManager::Instance->yellowButton : ImageManager::Instance->offButton;
  icon.sprite = look.icon;
  text.SetText(look.text);
}

void StoreSwitch(std::string_view offSetting, bool on) {
  StoredSettings& settings = Platform::Instance->settings;
  // Stored the other way round, because the key names the off state: turning a sound on writes 0,
  // turning it off writes 1.
  settings.SetInt(offSetting, on ? 0 : 1);
  settings.Flush();
}

void AskFirst(GameSaveLoadPop::Kind kind, const char* title, const char* question) {
  GameSaveLoadPop& window = *GameManager::Instance->mGameSaveLoadPop;
  // The question quotes the time of the last save, which is why both callers check HasCloudSave
  // first.
  window.Initialize(kind, title, Format(question, Account().saveTime));
  window.Show();
}

}  // namespace

std::string SettingPop::DisplayedId() const {
  // The parts are joined as text, not added: a member index of 42 appears as the digits 42 between
  // the two numbers.
  return idFirst + Account().memberIdx + std::to_string(idSecond);
}

void SettingPop::Refresh() {
  const ImageManager& images = *ImageManager::Instance;
  const GameManager& game = *GameManager::Instance;
  idText->SetText("ID : " + DisplayedId());
  versionText->SetText(VersionCaption());
  DrawSwitch(*bgmButton, *bgmIcon, *bgmText, game.mBgmSound, {images.bgmOn, StringData::BGM_ON},
             {images.bgmOff, StringData::BGM_OFF});
  DrawSwitch(*effectButton, *effectIcon, *effectText, game.mEffectSound,
             {images.effectOn, StringData::EFFECT_ON}, {images.effectOff, StringData::EFFECT_OFF});
  // Kept apart from the rest so that PushOnOff can redraw this switch alone.
  RefreshPush();
  dataSaveText->SetText(StringData::GAME_DATA_SAVE);
  dataLoadText->SetText(StringData::GAME_DATA_LOAD);
  serviceText->SetText(StringData::SERVICE_CENTER);
  langSelectText->SetText(StringData::LANG_SELECT);
  purchasReText->SetText(StringData::PURCHASE_RE);
}

void SettingPop::RefreshPush() const {
  const ImageManager& images = *ImageManager::Instance;
  const bool on = Platform::Instance->push.TokenRegistrationEnabled();
  DrawSwitch(*pushButton, *pushIcon, *pushText, on, {images.pushOn, StringData::PUSH_ON},
             {images.pushOff, StringData::PUSH_OFF});
}

void SettingPop::BgmSoundOnOff() {
  PlayUiButtonSound();
  // A reference into GameManager, so the flip changes the very value that Refresh reads below.
  bool& on = GameManager::Instance->mBgmSound;
  on = !on;
  on ? AudioManager::Instance->BgmStart() : AudioManager::Instance->BgmStop();
  StoreSwitch(GameManager::kMusicOffSetting, on);
  Refresh();
}

void SettingPop::EffectSoundOnOff() {
  PlayUiButtonSound();
  bool& on = GameManager::Instance->mEffectSound;
  on = !on;
  // Turning effects off cuts those still playing; turning them on has nothing to start.
  if (!on) AudioManager::Instance->EffectSoundAllStop();
  StoreSwitch(GameManager::kEffectsOffSetting, on);
  Refresh();
}

void SettingPop::PushOnOff() {
  PlayUiButtonSound();
  PushService& service = Platform::Instance->push;
  // No copy of the push state is kept here, so the new state is the opposite of what the service
  // reports.
  const bool on = !service.TokenRegistrationEnabled();
  service.SetTokenRegistrationEnabled(on);
  // The push language is set or cleared along with the registration, which keeps the two in step.
  on ? GameManager::PushLanguageSetting() : GameManager::PushLanguageClear();
  RefreshPush();
}

void SettingPop::DataSave() {
  if (!GameManager::Online()) return;
  PlayUiButtonSound();
  // With no earlier save there is nothing to overwrite, so it saves without a question and this
  // window stays open.
  if (!HasCloudSave()) return GameSaveLoadPop::SaveToCloud();
  AskFirst(GameSaveLoadPop::Kind::Save, StringData::GAME_DATA_SAVE_TITLE, StringData::GAME_DATA_SAVE_DESC);
  Hide();
}

void SettingPop::DataLoad() {
  if (!GameManager::Online()) return;
  PlayUiButtonSound();
  // Without a cloud save, the press makes its sound and does no more.
  if (!HasCloudSave()) return;
  AskFirst(GameSaveLoadPop::Kind::Load, StringData::GAME_DATA_LOAD_TITLE, StringData::GAME_DATA_LOAD_DESC);
  Hide();
}

void SettingPop::PostShow() {
  if (GameManager::Online()) GiveWayTo(*GameManager::Instance->mPostPop);
}

void SettingPop::ServiceCenter() {
  if (GameManager::Online()) GiveWayTo(*GameManager::Instance->mServiceCenterPop);
}

void SettingPop::LanguageChange() { GiveWayTo(*GameManager::Instance->mLanguagePop); }

// Every product is used up when it is bought, so there is nothing to restore.
void SettingPop::PurchaseRe() { Log("PurchaseRe"); }

void SettingPop::GiveWayTo(PanelBehaviour& window) {
  // Two quick presses would otherwise open two windows.
  if (std::exchange(click, true)) return;
  PlayUiButtonSound();
  window.Open();
  Hide();
}

// Close ignores the result, while GameSaveLoadPop::Confirm needs it to start its transfer just
// once.
bool SettingsSubPop::ReturnToSettings() {
  if (std::exchange(click, true)) return false;
  PlayUiButtonSound();
  GameManager::Instance->mMainUi->CloseMenu();
  GameManager::Instance->mSettingPop->Open();
  Hide();
  return true;
}

}  // namespace pluvenna
