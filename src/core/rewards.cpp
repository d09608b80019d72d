/*
 * Starts ads and store purchases, hands out the rewards of ads, and supplies the texts, sizes and
 * icons that describe offers. An ad's reward is wrapped by AfterAd, which runs it only if the ad
 * was watched. Heart and cooldown rewards are then given on the spot, while free cash takes one
 * more step through the server. Payments are only started here.
 */
#include <algorithm>

#include "base/text_format.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "platform/platform.h"
#include "screens/menu/skill_ui.h"
#include "screens/store/store_ui.h"
#include "services/ads_manager.h"
#include "services/iap_manager.h"
#include "services/security_manager.h"
#include "shell/main_ui.h"
#include "shell/notice_pop.h"
#include "shell/result_pop.h"

namespace pluvenna {
namespace {

const UpgradeInfoData& AdUpgrade(int row) {
  return DataManager::Instance->mUpgradeBlanceData[row].skill.front();
}
const StoreInfoData& StoreRow(int index) { return DataManager::Instance->mStoreBalanceData.data.at(index); }
const PackageInfoData& Package(int index) {
  return DataManager::Instance->mPackageBalanceData.data.at(index);
}

// What follows every ad: a notice if none could be shown, or else its counts and then `reward`.
AdsManager::Callback AfterAd(GameManager& game, std::function<void()> reward) {
  // The reward is moved into the callback because the ad ends long after this function has
  // returned.
  return Owned(game, [&game, reward = std::move(reward)](bool watched) {
    if (!watched) return ShowNotice(StringData::ADS_ERROR);
    game.AcheiveDayPlus(GameManager::GetArchDayIndex(ARCH_TYPE::ADS_COUNT), 1);
    ++game.mUserInfoData.adsCount;
    reward();
  });
}

void RewardUpgradeAd(GameManager& game, int row) {
  UserInfoData& user = game.mUserInfoData;
  // The cooldown starts with the reward and not with the request, so an ad that could not be shown
  // leaves the offer open.
  user.upgradeCooltime[row] = AdUpgrade(row).coolTime;
  if (row == GameManager::kHeartPresent) {
    game.PayHearts(game.GetHeartAdValue());
  } else {
    // Zero means ready, so all skills can be used again at once.
    std::fill(user.skillCooltime.begin(), user.skillCooltime.end(), 0.0f);
  }
  // A panel that has not been initialized yet has nothing to refresh.
  if (game.mSkillUi->initialize) game.mSkillUi->Refresh();
  game.HidePresent(row);
}

void StartPurchase(const std::string& eventPrefix, const std::string& productId) {
  // Logged before the purchase starts, so the event counts attempts and not completed payments.
  Platform::Instance->analytics.LogEvent(eventPrefix + productId);
  IAPManager::Instance->Buy(productId);
}

}  // namespace

Cost GameManager::GetHeartAdValue() const { return GetTotalRewardValue() * AdUpgrade(kHeartPresent).value; }

void GameManager::UpgradeAds(int index) {
  const AdsManager::Callback reply = AfterAd(*this, [this, index] { RewardUpgradeAd(*this, index); });
  // An index other than these two shows no ad, and the reply is dropped unused.
  if (index == kHeartPresent) AdsManager::Instance->ShowHeartAd(reply);
  if (index == kCooldownPresent) AdsManager::Instance->ShowCooltimeAd(reply);
}

void GameManager::StoreBuy(int index) {
  const StoreInfoData& row = StoreRow(index);
  if (row.type == STORE_TYPE::PAYMENT) StartPurchase("store ", row.id);
  // While a claim waits for the server, no further ad is started, as its reward would overlap with
  // the open claim.
  if (row.type == STORE_TYPE::ADS && !freeCashIsPending) {
    AdsManager::Instance->ShowStoreAd(AfterAd(*this, [this, index] { ClaimFreeCash(index); }));
  }
}

// The cash is the server's to give, so the offer stays open until the server has given it.
void GameManager::ClaimFreeCash(int index) {
  const auto reply = [this, index](bool granted) {
    // Cleared on refusal as well, or the offer would stay blocked after a network error. The
    // cooldown is set only once the cash is granted, so a refused claim can be tried again.
    freeCashIsPending = false;
    if (!granted) return ShowNetworkError();
    mUserInfoData.cashAdsCooltime = StoreRow(index).cooltime;
    mMainUi->UiUpdate();
    if (mStoreUi->initialize) mStoreUi->Refresh();
    ShowResult(StringData::REWARD_COMPLETE_DESC, {RewardLine(StringData::CASH, StoreRow(index).value)});
    HidePresent(kCashPresent);
  };
  // Set before the request goes out, so that a reply arriving at once is not overwritten by this
  // line.
  freeCashIsPending = true;
  SecurityManager::Instance->Request(ProcessType::STORE, ActionType::FREE_CASH, index, StoreRow(index).value,
                                     Owned(*this, reply));
}

void GameManager::PackageBuy(int index) { StartPurchase("pack ", Package(index).id); }

Cost GameManager::GetPackageHearts(int multiplier) const {
  // PackageCost is the least a package pays. With a total reward of 100 and a multiplier of 3 the
  // player gets 300, or PackageCost if that is more.
  return std::max(GetTotalRewardValue() * multiplier, CharEnum::PackageCost);
}

std::string GameManager::ReturnPackageDesc(int index, int arryIndex) const {
  const StoreRewardData& reward = Package(index).reward.at(arryIndex);
  // For hearts the stored value is a multiplier of the current income, so the text changes as the
  // player progresses. For other types it is the amount itself.
  return reward.type == STOREREWARD_TYPE::HEART ? GetPackageHearts(reward.value).text()
                                                : std::to_string(reward.value);
}

Vec2 GameManager::GetPackageIconSize(int index) { return Vec2(Package(index).sizeX, Package(index).sizeY); }

std::string GameManager::GetPackageButtonValue(int index) {
  return Format("{0:#,##0}", Package(index).koMoney);
}

const Sprite& GameManager::GetGoodsIcon(GOODS_TYPE type) {
  // Any type other than CASH gets the heart icon.
  return type == GOODS_TYPE::CASH ? ImageManager::Instance->cashIcon : ImageManager::Instance->heartIcon;
}

}  // namespace pluvenna
