/*
 * Mirrors the ad service's current card in the widgets at each frame signal, and passes a press of
 * the close button back to the service. It keeps no ad state of its own.
 */
#include "services/ad_card_ui.h"

#include <cmath>

#include "data/string_data.h"
#include "engine/scene/engine.h"
#include "engine/ui/image.h"
#include "holders/image_manager.h"
#include "platform/platform.h"
#include "shell/vell_text.h"

namespace pluvenna {
namespace {

constexpr const char* kWaitText = "보상까지 {0}초";
constexpr const char* kEarnedText = "보상을 받을 수 있어요!";
constexpr const char* kGiveUpText = "보상 없이 닫기";

}  // namespace

void AdCardUi::Awake() { Engine::Instance->frameBegan.Subscribe(*this, &AdCardUi::Refresh); }

void AdCardUi::Refresh() {
  const AdCard* ad = Platform::Instance->ads.Card();
  if (card->ActiveSelf() != (ad != nullptr)) card->SetActive(ad != nullptr);
  if (!ad) return;

  const bool earned = ad->rewardEarned;
  progress->SetFillAmount(1 - ad->secondsLeft / AdService::kAdSeconds);
  // Rounding up keeps the count at 1 while 0.2 seconds are left. The earned text has no
  // placeholder, so the number does not show there.
  SingleFormat(status, earned ? kEarnedText : kWaitText, static_cast<int>(std::ceil(ad->secondsLeft)));
  buttonText->SetText(earned ? StringData::REWARD_GET : kGiveUpText);
  if (const ImageManager* images = ImageManager::Instance) {
    buttonFace->sprite = earned ? images->greenButton : images->offButton;
  }
}

void AdCardUi::Close() { Platform::Instance->ads.CloseCard(); }

}  // namespace pluvenna
