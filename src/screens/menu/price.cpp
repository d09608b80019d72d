#include "screens/menu/price.h"

#include "core/game_manager.h"
#include "engine/ui/image.h"
#include "screens/rows.h"
#include "services/security_manager.h"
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
                     const Price& price, std::function<void(bool)> answered, std::function<Price()> sold) {
  const auto settle = [price, answered = std::move(answered), sold = std::move(sold)](bool success) {
    GameManager& game = *GameManager::Instance;
    if (success) {
      const Price paid = sold ? sold() : price;
      if (paid.InCash()) {
        game.mMainUi->UiUpdate();
      } else {
        game.MinusHeart(paid.hearts);
      }
    }
    answered(success);
    if (!success) ShowNetworkError();
  };
  SecurityManager::Instance->Request(process, action, index, price.cash, Owned(owner, settle));
}

}  // namespace pluvenna
