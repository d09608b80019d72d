#include "data/account_records.h"

namespace pluvenna {
namespace {

// The server's own state brings all five missions. Readers take a missing one as unclaimed.
constexpr int kDefaultDailyEntries = 4;

}  // namespace

DateTime NeverDate() { return DateTime(2000, 1, 1); }

SecurityData::SecurityData() {
  for (int i = 0; i < kPackageCount; ++i) packageBuy.Add(KeyOf(i), {.buyTime = NeverDate()});
  for (int i = 0; i < kAchievementCount; ++i) achieve.Add(KeyOf(i), 0);
  for (int i = 0; i < kDefaultDailyEntries; ++i) achieveDay.Add(KeyOf(i), {});
  collection.Add(KeyOf(0), EmptyPhotoSlots());
}

Table<CollectionData> EmptyPhotoSlots() {
  Table<CollectionData> slots;
  for (int i = 0; i < kPhotoSlotCount; ++i) slots.Add(KeyOf(i), CollectionData(i));
  return slots;
}

}  // namespace pluvenna
