/*
 * Highlights the current language's button, matching its position in the list with the enum's
 * number.
 */
#include "screens/settings/language_pop.h"

#include "engine/ui/image.h"
#include "holders/image_manager.h"
#include "world/audio_manager.h"

namespace pluvenna {

void LanguagePop::Refresh() {
  const ImageManager& images = *ImageManager::Instance;
  const auto current = static_cast<std::size_t>(LanguageManager::Get().curruntLanguage);
  for (std::size_t i = 0; i < buttonImage.size(); ++i) {
    buttonImage[i]->sprite = i == current ? images.blueButton : images.offButton;
  }
}

void LanguagePop::LanguageChange(LANGUAGE lang) {
  // Choosing the current language again does nothing, not even a sound.
  if (lang == LanguageManager::Get().curruntLanguage) return;
  PlayUiButtonSound();
  LanguageManager::Get().ChangeLanguage(lang);
  // Comes after the change, because Refresh reads the language back from the manager.
  Refresh();
}

}  // namespace pluvenna
