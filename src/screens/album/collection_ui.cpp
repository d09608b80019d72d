/*
 * Draws the photo book's rows, their marks for new pictures and the reward tier in progress, and
 * claims that tier's reward. Refresh draws each row, adds up what the rows return and passes the
 * total to DrawTier, which sets `rewardPoss`; Reward relies on that flag. The tier comes from the
 * account in SecurityManager, so the panel itself never advances it.
 */
#include "screens/album/collection_ui.h"

#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "platform/platform.h"
#include "screens/album/collection_list.h"
#include "screens/rows.h"
#include "services/security_manager.h"
#include "shell/main_ui.h"
#include "shell/notice_pop.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"
#include "world/pooling_data.h"

namespace pluvenna {
namespace {

const std::vector<CollectionListData>& Tiers() { return DataManager::Instance->mCollectionBalanceData.data; }
int CurrentTier() { return SecurityManager::Instance->mSecurityData.collectionLevel; }

}  // namespace

void CollectionUi::Initialize() {
  click = false;
  FillRows(mOrderList, DataManager::Instance->mSlimeData.size(), PoolingData::COLLECTION_LIST, *parent);
}

void CollectionUi::Showing() {
  Refresh();
  topBadge->SetActive(false);
}

void CollectionUi::Refresh() {
  titleText->SetText(StringData::COLLECTION);
  int total = 0;
  for (int kind = 0; kind < std::ssize(mOrderList); ++kind) {
    total += mOrderList[kind]->Draw(kind);
    for (int slot = 0; slot < kPhotoSlotCount; ++slot) {
      // Null means never marked, false means marked and since cleared. The dot stays off for both.
      const bool* const mark = FindMark(kind, slot);
      mOrderList[kind]->badge[slot]->SetActive(mark && *mark);
    }
  }
  DrawTier(total);
}

void CollectionUi::DrawTier(int total) {
  const int level = CurrentTier();
  // The level is also the index of the tier in progress, so one outside the table means there is
  // no tier left to read. The early return below keeps the lookups after it in range.
  const bool finished = level < 0 || level >= std::ssize(Tiers());
  rewardPoss = !finished && total >= Tiers()[level].value;
  rewardButtonImage->sprite =
      rewardPoss ? ImageManager::Instance->yellowButton : ImageManager::Instance->offButton;
  rewardButtonText->SetText(StringData::RECEIVE);
  if (finished) {
    MultiFormat(rewardTitle, "[MAX] {0}", StringData::CLEAR_REWARD);
    rewardBarText->SetText(StringData::MAX);
    rewardBar->SetFillAmount(1);
    return;
  }

  const CollectionListData& tier = Tiers()[level];
  const int start = level == 0 ? 0 : Tiers()[level - 1].value;
  rewardIcon->sprite = tier.Icon;
  MultiFormat(rewardTitle, tier.title, level + 1, tier.rewardCount);
  rewardBarText->SetText(Format("{0}/{1}", total, tier.value));
  // The bar covers only the stretch since the tier before, while the text shows the whole count.
  // With tiers at 10 and 30 and a total of 15, the text reads 15/30 and the bar stands at (15 -
  // 10) / (30 - 10), a quarter.
  rewardBar->SetFillAmount(rewardPoss ? 1 : InverseLerp(start, tier.value, total));
}

void CollectionUi::Reward() {
  // `click` is set by the first press that gets this far and cleared by the reply, so further
  // presses in between send nothing.
  if (!rewardPoss || std::exchange(click, true)) return;
  const auto answered = [this](bool success) {
    click = false;
    Platform::Instance->analytics.LogEvent(success ? "collection reward success"
                                                   : "collection reward failed");
    // Redrawn before the outcome is looked at, so that a failure also leaves the button as the
    // account now has it.
    Refresh();
    if (!success) return ShowNetworkError();
    PlayPurchaseSound();
    GameManager::Instance->mMainUi->UiUpdate();
  };
  SecurityManager::Instance->Request(ProcessType::COLLECTION, ActionType::REWARD, CurrentTier(),
                                     Tiers().at(CurrentTier()).rewardCount, Owned(*this, answered));
}

bool* CollectionUi::FindMark(int index, int subindex) {
  Table<bool>* const marks = badge.Find(KeyOf(index));
  return marks ? marks->Find(KeyOf(subindex)) : nullptr;
}

void CollectionUi::BadgeOn(std::string_view index, std::string_view subindex) {
  badge[index].Add(subindex, true);
  topBadge->SetActive(true);
}

void CollectionUi::BadgeOff(int index, int subindex) {
  bool* const mark = FindMark(index, subindex);
  if (!mark) return;
  *mark = false;
  // BadgeOn touches no row, so a mark can exist before its row does. That is what the bound is
  // for.
  if (index < std::ssize(mOrderList)) mOrderList[index]->badge[subindex]->SetActive(false);
}

}  // namespace pluvenna
