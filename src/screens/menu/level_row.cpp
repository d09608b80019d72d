/*
 * Sends the purchase of a level through RequestPurchase and, once that is answered, redraws the
 * skills panel before telling the caller.
 */
#include "screens/menu/level_row.h"

#include "core/game_manager.h"
#include "data/constants.h"
#include "screens/menu/price.h"
#include "screens/menu/skill_ui.h"

namespace pluvenna {

void RequestLevel(const Tracked& buyer, std::string_view action, int index, const Price& price,
                  std::function<void()> answered) {
  // The outcome is ignored, for a failure needs the redraw too.
  RequestPurchase(buyer, ProcessType::SKILL, action, index, price, [answered = std::move(answered)](bool) {
    GameManager::Instance->mSkillUi->Refresh();
    answered();
  });
}

}  // namespace pluvenna
