#include "screens/menu/price.h"

#include <optional>

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "screens/rows.h"
#include "services/security_manager.h"
#include "services/server_request.h"
#include "shell/main_ui.h"
#include "shell/notice_pop.h"
#include "shell/vell_text.h"

namespace pluvenna {

Price Price::Of(const SkillBalanceData& skill, int level) {
  const int cash = skill.skill.at(level).CashPrice();
  return {skill.goodsCount, cash, cash > 0 ? GOODS_TYPE::CASH : GOODS_TYPE::HEART};
}

Price Price::Of(const UpgradeBlanceData& upgrade, int level) {
  const UpgradeInfoData& step = upgrade.skill.at(level);
  return {step.goodsCount, step.CashPrice(), step.goods};
}

Price Price::Of(const RidesData& ride) { return {ride.goodsCount, ride.CashPrice(), ride.goods}; }

bool Price::Affordable() const {
  if (InCash()) return SecurityManager::Instance->mSecurityData.cash >= cash;
  return GameManager::Instance->mUserInfoData.heart >= hearts;
}

void Price::Show(Image& icon, VellText& amount) const {
  icon.sprite = GameManager::GetGoodsIcon(goods);
  amount.SetText(InCash() ? AmountText(cash) : hearts.text());
}

void RequestPurchase(const Tracked& owner, std::string_view process, std::string_view action, int index,
                     const Price& price, std::function<void(bool)> answered) {
  GameManager& game = *GameManager::Instance;
  // Hearts leave at the press, so that nothing bought while the server thinks can spend them too, and the
  // save holds what is left. The row was drawn before any such spending, so the price is tested again.
  std::optional<int> hold;
  if (!price.InCash()) {
    if (!price.Affordable()) return answered(false);
    hold = game.HoldHearts(process, action, index, price.hearts);
  }
  auto tell = Owned(owner, [answered = std::move(answered)](bool success) {
    answered(success);
    if (!success) ShowNetworkError();
  });
  // The hearts are settled even when the buyer has gone, for they belong to the island. Whatever the price, a
  // lost reply may come after the server has sold, and the way back online asks for the account; a refusal
  // may answer a copy of a request that the server has already sold, and asks for it at once.
  auto settle = [hold, tell = std::move(tell)](ReplyStatus status) mutable {
    GameManager& game = *GameManager::Instance;
    if (hold) game.SettleHeldPrice(*hold, status);
    if (status != ReplyStatus::Success) SecurityManager::Instance->DoubtAccount();
    if (status == ReplyStatus::Refused) game.AskForAccount({});
    game.mMainUi->UiUpdate();
    tell(status == ReplyStatus::Success);
  };
  SecurityManager::Instance->Request(process, action, index, price.cash,
                                     SecurityManager::StatusCallback(Owned(game, std::move(settle))));
}

}  // namespace pluvenna
