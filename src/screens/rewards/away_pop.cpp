#include "screens/rewards/away_pop.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "holders/data_manager.h"
#include "services/ads_manager.h"
#include "shell/vell_text.h"

namespace pluvenna {

void AwayPop::Initialize(float time) {
  // A player who leaves again without taking the reward must not find a night's worth swapped for a minute's.
  const bool untaken = poss || isShow;
  awayTime = untaken ? awayTime + time : time;
  click = false;
  poss = true;
}

void AwayPop::Refresh() {
  const GlobalBlanceData& global = DataManager::Instance->mGlobalBlanceData;
  awayTime = std::min(awayTime, static_cast<float>(global.awayMaxTime));
  cost = GameManager::Instance->GetTotalRewardValue() * (awayTime / kSecondsPerReward);
  desc->SetText(StringData::AWAY_DESC);
  SingleFormat(adsCount, "X{0}", global.awayAdsReward);
  heartCount->SetText(cost.text());
}

// When no ad can be shown, the plain reward is paid all the same.
void AwayPop::RewardAds() {
  if (click) return;
  poss = false;
  AdsManager::Instance->ShowAwayAd(Owned(*this, [this](bool watched) {
    Pay(watched ? cost * DataManager::Instance->mGlobalBlanceData.awayAdsReward : cost);
  }));
}

void AwayPop::Pay(const Cost& hearts) {
  if (click) return;
  GameManager::Instance->PayHearts(hearts);
  Close();
}

}  // namespace pluvenna
