/*
 * Checks and carries out what a player buys or earns on the island, by changing the account held
 * in the action's member. The action's index picks the row of a balance table and the matching
 * entry of the account. Requirements are checked before an entry changes, and a failed one throws
 * a Refusal that ends the request.
 */
#include "server/island_actions.h"

#include "protocol/picture_name.h"
#include "server/action.h"

namespace pluvenna {
namespace {

// `level` counts the steps already bought, so it is also the index of the next one, and the price
// must be read before it goes up. With five steps, level 4 pays for steps[4] and becomes 5; the
// next request finds 5 not below 5 and is refused. It is a reference into the account, so raising
// it here changes the member.
template <class Step>
void BuyNextLevel(Action& action, const std::vector<Step>& steps, int& level) {
  Require(std::cmp_less(level, steps.size()), "The last level has been reached");
  action.Charge(steps[level].CashPrice());
  ++level;
}

int PhotoCount(const SecurityData& account) {
  int count = 0;
  for (const auto& [kind, slots] : account.collection) {
    for (const auto& [slot, photo] : slots) count += photo.success;
  }
  return count;
}

}  // namespace

void RaiseSkill(Action& action) {
  const SkillBalanceData& skill = action.RowOf(action.call.balance.mSkillBalanceData);
  BuyNextLevel(action, skill.skill, action.RowOf(action.member.account.skillLevel));
}

void RaiseUpgrade(Action& action) {
  const UpgradeBlanceData& upgrade = action.RowOf(action.call.balance.mUpgradeBlanceData);
  Require(upgrade.upgrade == UPGRADE_TYPE::LEVEL_UP, "This upgrade has no levels");
  BuyNextLevel(action, upgrade.skill, action.RowOf(action.member.account.upgradeLevel));
}

void BuildRide(Action& action) {
  bool& built = action.RowOf(action.member.account.buildComplete);
  Require(!built, "The ride is already built");
  action.Charge(action.RowOf(action.call.balance.mRidesData).CashPrice());
  built = true;
}

void AddPhoto(Action& action) {
  action.RowOf(action.call.balance.mSlimeData);
  action.ExpectCashCount(0);
  const CollectionData photo = action.Body<CollectionData>();
  Require(photo.success && photo.index >= 0 && photo.index < kPhotoSlotCount, "There is no such photo");
  // The name must agree with the member, the slime and the slot of this request, so that the book
  // cannot list another member's picture or one that belongs in another slot.
  const std::optional<PictureName> name = PictureName::Parse(photo.fileName);
  Require(name && name->memberIdx == std::to_string(action.member.idx) && name->slimeIndex == action.index &&
              name->slot == photo.index,
          "The file name is not that of this photo");

  Table<Table<CollectionData>>& collection = action.member.account.collection;
  collection.Add(KeyOf(action.index), EmptyPhotoSlots());
  collection[KeyOf(action.index)][KeyOf(photo.index)] = photo;
}

void ClaimPhotoTier(Action& action) {
  SecurityData& account = action.member.account;
  const CollectionListData& tier = action.RowOf(action.call.balance.mCollectionBalanceData.data);
  // Tiers are claimed in order and once each: at level 2 only index 2 passes, and the level then
  // becomes 3, so the same request sent again is refused.
  Require(action.index == account.collectionLevel, "This is not the next tier");
  Require(PhotoCount(account) >= tier.value, "The tier has not been reached");
  action.Pay(tier.rewardCount);
  ++account.collectionLevel;
}

}  // namespace pluvenna
