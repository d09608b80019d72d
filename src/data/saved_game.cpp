/*
 * Turns a game into four save texts and back. Writing converts each record to text and marks its
 * slot complete, without checking anything. Reading parses all four slots first and then checks
 * the user, the rides, the activities and the slimes in that order, because later checks lean on
 * earlier ones: the background level limits which rides and activities may have records, and those
 * decide which errands a slime may be on. The checks name just their own field, and the
 * CheckWithin calls around them supply the place where it lies.
 */
#include "data/saved_game.h"

#include <algorithm>

#include "data/activity_spots.h"
#include "data/balance_tables.h"
#include "data/constants.h"
#include "data/field_check.h"
#include "data/slime_utility.h"
#include "data/table_sizes.h"

namespace pluvenna {
namespace {

// Far beyond anything that play reaches, and small enough for arithmetic on them never to overflow.
constexpr int kMaxLevel = 1'000'000;

// An absent slot and an empty text both leave the record empty and end in the same error, "is
// missing". Parsing runs inside CheckWithin so that its errors name the slot. The last check
// stands outside, because there the key is itself the field at fault.
template <class Record>
Record ReadSlot(const ISaveData& slots) {
  const char* const key = Record::kStoredKey;
  std::optional<Record> record;
  CheckWithin(key, [&] {
    if (const SaveData* slot = slots.data.Find(key)) record = SlimeUtility::GetData<Record>(key, slot->data);
  });
  Require(record.has_value(), key, "is missing");
  // Without the move the record would be copied out of the optional, as a dereferenced optional is
  // not moved on return by itself.
  return std::move(*record);
}

// The range check comes first so that a caller may address an array with the index afterwards. As
// a table's keys are unique, the match also rules out two entries with the same index.
void RequireKey(std::string_view field, int index, std::size_t count, const std::string& key) {
  RequireIndex(field, index, count);
  Require(KeyOf(index) == key, field, "must match its key");
}

void CheckHearts(std::string_view field, const Cost& hearts) {
  CheckWithin(field, [&] {
    RequireRange("value", hearts.value.ToDouble(), 0, 1000);
    RequireRange("digit", hearts.digit, 0, kMaxHeartGroups);
  });
}

// How many steps of the thing that a hold names are sold for hearts or cash; nothing for what is not sold.
std::optional<int> StepsOf(const HeldPriceData& held) {
  const BalanceTables& tables = ShippedBalanceTables();
  const auto steps = [&](const auto& table) -> std::optional<int> {
    if (held.index < 0 || held.index >= std::ssize(table)) return std::nullopt;
    return static_cast<int>(table[held.index].skill.size());
  };
  const std::optional<HeldThing> thing = ThingOf(held);
  if (!thing) return std::nullopt;
  switch (*thing) {
    // A ride has a single step: ride 8 gives 1, and 9, one past the last ride, gives nothing.
    case HeldThing::RIDE: return held.index >= 0 && held.index < kRideCount ? std::optional(1) : std::nullopt;
    case HeldThing::SKILL: return steps(tables.mSkillBalanceData);
    case HeldThing::UPGRADE: return steps(tables.mUpgradeBlanceData);
  }
  return std::nullopt;
}

// As the game writes a hold. One that has moved past a step that another hold paid for may stand one past the
// last step.
void CheckHold(const HeldPriceData& held) {
  // Levels count from 0, so the last of n steps is n - 1 and n is the one past it. A ride may
  // therefore be held at level 0 or 1.
  const std::optional<int> steps = StepsOf(held);
  Require(steps.has_value(), "index", "must name a ride, a skill or an upgrade that is sold");
  RequireRange("level", held.level, 0, *steps);
  CheckHearts("heart", held.heart);
}

void CheckClaim(const ClaimData& claim) {
  // Each action with its number of indexes: a DAY_REWARD claim may have 0 to 4, one for each daily
  // mission, and a TOTAL_REWARD claim just 0.
  const std::pair<const char*, int> claims[] = {{ActionType::REWARD, kAchievementCount},
                                                {ActionType::DAY_REWARD, kDailyMissionCount},
                                                {ActionType::TOTAL_REWARD, 1},
                                                {ActionType::DAY_REWARD_FINISH, 1}};
  const auto known = std::find_if(std::begin(claims), std::end(claims),
                                  [&](const auto& each) { return claim.action == each.first; });
  Require(known != std::end(claims), "action", "must be a claim of the achievements");
  RequireIndex("index", claim.index, known->second);
}

void CheckUser(const UserInfoData& user) {
  CheckHearts("heart", user.heart);
  RequireIndex("backgroundlevel", user.backgroundlevel, kBackgroundCount);
  // Both lists may be longer than the counts, but not shorter.
  RequireAtLeast("skillCooltime", user.skillCooltime.size(), kSkillCount);
  RequireAtLeast("upgradeCooltime", user.upgradeCooltime.size(), kUpgradeCount);
  CheckEachKeyed("paper", user.paper, [](const PaperData& paper, const std::string& key) {
    RequireKey("index", paper.index, kPaperCount, key);
  });
  CheckEach("heldPrice", user.heldPrice, [](const HeldPriceData& held, int) { CheckHold(held); });
  CheckEach("claimInDoubt", user.claimInDoubt, [](const ClaimData& claim, int) { CheckClaim(claim); });
}

// Ride i stands on background i, and so does activity i. Neither has a record before that is open.
int OpenBackgrounds(const SavedGame& game) { return game.user.backgroundlevel + 1; }

void CheckRide(const BuildingData& ride, const std::string& key, const SavedGame& game) {
  // At background level 3 the rides 0 to 3 may have records. At level 9 ten backgrounds are open
  // but there are nine rides, hence the minimum.
  RequireKey("index", ride.index, std::min(OpenBackgrounds(game), kRideCount), key);
  RequireIndex("buildIndex", ride.buildIndex, kRideCount);
}

void CheckActivity(const Table<ActivityData>& spots, const std::string& activityKey, const SavedGame& game) {
  for (const auto& entry : spots) {
    const ActivityData& spot = entry.second;
    CheckWithin(entry.first, [&] {
      // The outer key belongs to the activity and the inner one to the spot. The activity's index
      // has to pass before the next line uses it to look up the spot count.
      RequireKey("index", spot.index, OpenBackgrounds(game), activityKey);
      RequireKey("subIndex", spot.subIndex, kActivitySpotCounts[spot.index], entry.first);
    });
  }
}

// A slime that was on an errand resumes it, so the errand's place must be on the island.
void CheckErrand(const SlimeData& slime, const SavedGame& game) {
  // A state in neither group, such as IDLE, needs no place and passes.
  if (IsRideStep(slime.state)) {
    Require(game.buildings.data.contains(slime.buildStrIndex), "buildStrIndex", "must name a ride");
  }
  if (IsActivityStep(slime.state)) {
    const Table<ActivityData>* const spots = game.activities.data.Find(slime.actStrIndex);
    Require(spots && spots->contains(slime.actStrSubIndex), "actStrIndex", "must name a spot");
    // The ride's key is not looked up for a slime at an activity, so a ride step waiting in its
    // queue would lead to an unchecked place.
    Require(std::none_of(slime.fsm.begin(), slime.fsm.end(), IsRideStep), "fsm", "must not lead onto a ride");
  }
}

void CheckSlime(const SlimeData& slime, const std::string& key, const SavedGame& game) {
  RequireKey("index", slime.index, kSlimeKindCount, key);
  Require(slime.strIndex == key, "strIndex", "must match its key");
  RequireRange("level", slime.level, 1, kMaxLevel);
  // The two numbers are checked for range alone; CheckErrand looks the places up by their text
  // keys.
  RequireIndex("buildIndex", slime.buildIndex, kRideCount);
  RequireIndex("actIndex", slime.actIndex, kBackgroundCount);
  Require(slime.buildingOrder >= 0, "buildingOrder", "must not be negative");
  CheckEach("partsIndex", slime.partsIndex, [](int prop, int) { RequireIndex("prop", prop, kPartsCount); });
  CheckErrand(slime, game);
}

// The entry type is deduced from the table and from the check, so a pair that does not match fails
// to compile.
template <class Entry>
void CheckSlot(const char* slotKey, const Table<Entry>& table, const SavedGame& game,
               void (*check)(const Entry&, const std::string&, const SavedGame&)) {
  CheckWithin(slotKey, [&] {
    CheckEachKeyed("data", table,
                   [&](const Entry& entry, const std::string& key) { check(entry, key, game); });
  });
}

}  // namespace

// Leaves index as it is.
void SaveData::Clear() {
  data.clear();
  action = false;
  clear = false;
}

ISaveData ISaveData::EmptySlots() {
  ISaveData slots;
  for (const char* key : kSaveSlotKeys) slots.data.Add(key, {});
  return slots;
}

// WriteSavedGame starts without any slots and relies on this to make them.
void ISaveData::Fill(std::string_view key, std::string text) {
  SaveData& slot = data[key];
  slot.data = std::move(text);
  slot.clear = true;
}

// Keeps the slots under their keys, so that IsSuccess stays false until each has been filled
// again.
void ISaveData::Reset() {
  for (auto& [key, slot] : data) slot.Clear();
}

// Also true when there are no slots at all. To wait for texts, start from EmptySlots, not from a
// default ISaveData.
bool ISaveData::IsSuccess() const {
  return std::all_of(data.begin(), data.end(), [](const auto& entry) { return entry.second.clear; });
}

ISaveData WriteSavedGame(const SavedGame& game) {
  ISaveData slots;
  const auto write = [&](const auto& record) {
    slots.Fill(record.kStoredKey, SlimeUtility::ConvertDataString(record.kStoredKey, record));
  };
  write(game.slimes);
  write(game.buildings);
  write(game.activities);
  write(game.user);
  return slots;
}

SavedGame ReadSavedGame(const ISaveData& slots) {
  // Braces evaluate from left to right, so of several unreadable slots the first in this order is
  // reported.
  SavedGame game{ReadSlot<ISlimeData>(slots), ReadSlot<IBuildingData>(slots), ReadSlot<IActivityData>(slots),
                 ReadSlot<UserInfoData>(slots)};
  // Comes before the other checks because OpenBackgrounds builds on a backgroundlevel that is in
  // range.
  CheckWithin(DATA::USER, [&] { CheckUser(game.user); });
  CheckSlot(DATA::BUILDING, game.buildings.data, game, CheckRide);
  CheckSlot(DATA::ACTIVITY, game.activities.data, game, CheckActivity);
  // Comes last, when the rides and spots that CheckErrand looks up have passed their own checks.
  CheckSlot(DATA::SLIME, game.slimes.data, game, CheckSlime);
  return game;
}

}  // namespace pluvenna
