/*
 * Keeps the state of one row and sends its claim. Assign fixes which table and record the row
 * stands for, ArchUi then draws it through ShowProgress, ShowReward and ShowFinished, and those
 * last two set `poss`, which Click obeys. The reply returns through RequestClaim to the window,
 * which redraws the whole screen.
 */
#include "screens/rewards/arch_list.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "platform/platform.h"
#include "screens/rewards/arch_ui.h"
#include "services/security_manager.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"

namespace pluvenna {

void ArchList::Assign(Type rowType, int rowIndex) {
  type = rowType;
  index = rowIndex;
  strIndex = KeyOf(index);
  // Record reads `type` and `index`, so this comes after both are set.
  icon->sprite = Record().Icon;
}

const ArchBalanceData& ArchList::Record() const {
  const DataManager& data = *DataManager::Instance;
  return (type == Type::Total ? data.mArchBalanceData : data.mArchDayBalanceData)[index];
}

void ArchList::ShowProgress(float fill, std::string_view text) const {
  barImage->SetFillAmount(fill);
  barText->SetText(text);
}

void ArchList::ShowReward(int cash, bool claimable) {
  const ImageManager& images = *ImageManager::Instance;
  // A row without a claim still shows its reward, but with the off button.
  poss = claimable && !InDoubt();
  button->sprite = poss ? images.yellowButton : images.offButton;
  maxObj->SetActive(false);
  goodsObj->SetActive(true);
  normalIcon->sprite = images.cashIcon;
  normalText->SetText(StringData::REWARD_GET);
  normalValue->SetText(std::to_string(cash));
}

void ArchList::ShowFinished(std::string_view caption) {
  poss = false;
  button->sprite = ImageManager::Instance->offButton;
  maxObj->SetActive(true);
  goodsObj->SetActive(false);
  maxText->SetText(caption);
}

bool ArchList::InDoubt() const {
  const GameManager& game = *GameManager::Instance;
  if (type == Type::Total) {
    // Bulk claims are held under index 0 for the whole tab, so one in doubt puts every row of that
    // tab in doubt.
    return game.ClaimInDoubt(ActionType::REWARD, index) || game.ClaimInDoubt(ActionType::TOTAL_REWARD, 0);
  }
  return game.ClaimInDoubt(ActionType::DAY_REWARD, index) ||
         game.ClaimInDoubt(ActionType::DAY_REWARD_FINISH, 0);
}

void ArchList::Click() {
  GameManager& game = *GameManager::Instance;
  ArchUi& window = *game.mArchUi;
  // Tested before `poss`, which ShowReward clears for a row in doubt; the other order would
  // swallow this click.
  if (InDoubt()) return game.ServerConnCheck({});
  // The server takes the client's word for what has been reached, so no level may be asked for twice.
  if (!poss || click || window.ClaimingInBulk()) return;
  click = true;
  PlayUiButtonSound();

  const int cash = Record().Reward();
  const auto answered = [this, &window, cash](bool success) {
    click = false;
    const std::string event = type == Type::Total ? "acheive" : "acheiveDay";
    // A failed daily claim is logged as "acheiveDay error", with the cash that was asked for.
    Platform::Instance->analytics.LogEvent(success ? event : event + " error", strIndex, cash);
    window.ShowClaimResult(success, cash);
  };
  const char* const action = type == Type::Total ? ActionType::REWARD : ActionType::DAY_REWARD;
  RequestClaim(*this, action, index, cash, {}, answered);
}

}  // namespace pluvenna
