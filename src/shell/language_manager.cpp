/*
 * Loads, changes and stores the language setting, and keeps push messages and labels in step with
 * it. Awake takes the stored value or else the device's language; ChangeLanguage switches at run
 * time, stores the choice and makes the listed labels render again.
 */
#include "shell/language_manager.h"

#include "core/game_manager.h"
#include "platform/platform.h"
#include "shell/first_use.h"
#include "shell/top_ui.h"

namespace pluvenna {
namespace {

constexpr const char* kLanguageSetting = "CURRENT_LANGUAGE";
// Lies outside the range of LANGUAGE, 0 to 3, so Awake treats a missing setting just like an
// invalid one.
constexpr int kNeverChosen = 9999;

std::optional<LANGUAGE> Supported(SystemLanguage language) {
  switch (language) {
    case SystemLanguage::Korean: return LANGUAGE::KOREA;
    case SystemLanguage::English: return LANGUAGE::ENGLISH;
    case SystemLanguage::Japanese: return LANGUAGE::JAPAN;
    case SystemLanguage::Chinese:
    case SystemLanguage::ChineseTraditional: return LANGUAGE::CHINA;
    default: return std::nullopt;
  }
}

}  // namespace

LanguageManager& LanguageManager::Get() { return FindOrMake<LanguageManager>("LanguageManager"); }

void LanguageManager::Awake() {
  // A manager that does not get the claim stops here, before it touches the settings or push.
  if (!ClaimInstance()) return;
  GetNode().KeepAcrossScenes();

  const int stored = Platform::Instance->settings.GetInt(kLanguageSetting, kNeverChosen);
  if (stored >= 0 && stored <= static_cast<int>(LANGUAGE::CHINA)) {
    curruntLanguage = static_cast<LANGUAGE>(stored);
  } else {
    AdoptSystemLanguage();
  }
  // Also stores a language just adopted, so the next start finds a valid value and does not ask
  // the device again.
  StoreLanguage();
  initialized = true;
}

void LanguageManager::AdoptSystemLanguage() {
  Platform::Instance->push.SetTokenRegistrationEnabled(true);
  const std::optional<LANGUAGE> language = Supported(Platform::Instance->device.language);
  // With an unsupported device language the default, KOREA, stays and no push language is set,
  // though token registration has been enabled.
  if (!language) return;
  curruntLanguage = *language;
  GameManager::PushLanguageSetting();
}

void LanguageManager::ChangeLanguage(LANGUAGE lang) {
  if (lang == curruntLanguage) return;
  GameManager::Instance->mTopUi->ChatHideAll();
  curruntLanguage = lang;
  // Without token registration the push language is left alone, and only the setting and the
  // labels change.
  if (Platform::Instance->push.TokenRegistrationEnabled()) {
    GameManager::PushLanguageClear();
    GameManager::PushLanguageSetting();
  }
  StoreLanguage();
  LanguageInitialized();
}

void LanguageManager::StoreLanguage() const {
  StoredSettings& settings = Platform::Instance->settings;
  settings.SetInt(kLanguageSetting, static_cast<int>(curruntLanguage));
  settings.Flush();
}

}  // namespace pluvenna
