/*
 * Describes one present and, once confirmed, starts what grants it. Initialize must set the index
 * before the window shows, since Showing redraws everything from it. Cash takes its wording and
 * its purchase from the store table, while the other presents use the upgrade table and
 * UpgradeAds.
 */
#include "screens/rewards/present_pop.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "shell/vell_text.h"
#include "world/camera/camera_controller.h"

namespace pluvenna {
namespace {

// Used for the wording and for the purchase, so the offer described is the one that Click asks
// for.
constexpr int kFreeCashRow = 0;

}  // namespace

void PresentPop::Initialize(int presentIndex) {
  index = presentIndex;
  click = false;
}

void PresentPop::Refresh() {
  const ImageManager& images = *ImageManager::Instance;
  icon->sprite = images.presentIcon.at(index);
  Describe();

  // As its row in the skills panel does, the reset waits until no skill runs.
  const bool waitsForSkill = index == GameManager::kCooldownPresent && GameManager::Instance->AnySkillInUse();
  // With a skill running, the cooldown present gets a disabled button, the off sprite and the
  // SKILL_END_USE caption. The other presents stay enabled.
  button->SetEnabled(!waitsForSkill);
  buttonImage->sprite = waitsForSkill ? images.offButton : images.greenButton;
  buttonText->SetText(waitsForSkill ? StringData::SKILL_END_USE : StringData::CONFIRM);
}

void PresentPop::Describe() {
  const DataManager& data = *DataManager::Instance;
  if (index == GameManager::kCashPresent) {
    const StoreInfoData& row = data.mStoreBalanceData.data[kFreeCashRow];
    MultiFormat(title, row.koName, row.value);
    MultiFormat(desc, row.koDesc, row.value);
    return;
  }
  const UpgradeBlanceData& upgrade = data.mUpgradeBlanceData[index];
  title->SetText(upgrade.koName);
  if (index == GameManager::kHeartPresent) {
    SingleFormat(desc, upgrade.colorDesc, GameManager::Instance->GetHeartAdValue().text());
  } else {
    desc->SetText(upgrade.colorDesc);
  }
}

void PresentPop::Click() {
  if (click) return;
  Close();
  if (index == GameManager::kCashPresent) {
    GameManager::Instance->StoreBuy(kFreeCashRow);
  } else {
    GameManager::Instance->UpgradeAds(index);
  }
}

void PresentPop::Hiding() { CameraController::Instance->SlimeFocusEnd(); }

}  // namespace pluvenna
