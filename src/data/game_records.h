// The state of the island. GameManager owns one of each table and the player record, and these four are the
// save slots. The records hold no rules. Timers are seconds that count down, and are over at 0 or below.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <vector>

#include "base/date_time.h"
#include "base/json_record.h"
#include "base/math.h"
#include "base/nullable.h"
#include "base/table.h"
#include "data/constants.h"
#include "data/cost.h"
#include "data/slime_enums.h"

namespace pluvenna {

struct SlimeData {
  // The kind. A kind exists at most once, so its key, `strIndex`, names the slime everywhere.
  int index = 0;
  int level = 0;
  // The ride, and the activity and its spot, that the slime was last sent to.
  int buildIndex = 0;
  int actIndex = 0;
  int actSubIndex = 0;
  NullableText strIndex;
  NullableText buildStrIndex;
  NullableText actStrIndex;
  NullableText actStrSubIndex;
  // The slime is crossing a gap in a jump that lands at `jumpEndPos`.
  bool isJump = false;
  PHOTO_TIMING_TYPE photoTimingType = PHOTO_TIMING_TYPE::WAIT;
  // How far the activity's animation has come, from 0 to 1, so that a loaded slime resumes it.
  float animTime = 0;
  int animIndex = 0;
  NullableText animName;
  // For each prop of the spot: whether it shows, and which of the slime's prop objects plays it.
  Nullable<std::vector<bool>> parts;
  Nullable<std::vector<int>> partsIndex;
  // The slime's seat on its ride.
  int buildingOrder = 0;
  MOVE_TYPE moveType = MOVE_TYPE::BUILDING;
  // The slime is on an errand to a ride or a spot.
  bool actionMove = false;
  // The gauge that taps fill.
  int heart = 0;
  float heartTimer = 0;
  // Until the slime may be sent on its next errand.
  float actionTimer = 0;
  // The next step in the script of its seat.
  int buildingFsmIndex = 0;
  Vec3 pos{};
  Quat rot{0, 0, 0, 0};
  Vec3 jumpEndPos{};
  MOVE move = MOVE::STOP;
  // The steps to come, the next one at the front.
  std::deque<FSM> fsm;
  FSM state{};
  int areaMask = 0;

  JSON_RECORD("SlimeData", index, level, buildIndex, actIndex, actSubIndex, strIndex, buildStrIndex,
              actStrIndex, actStrSubIndex, photoTimingType, animTime, animIndex, animName, parts, partsIndex,
              buildingOrder, moveType, actionMove, heart, heartTimer, actionTimer, buildingFsmIndex, pos, rot,
              jumpEndPos, fsm, state, areaMask, isJump, move)
};

struct ISlimeData {
  static constexpr const char* kStoredKey = DATA::SLIME;

  Table<SlimeData> data;

  JSON_RECORD("ISlimeData", data)
};

// Who occupies a ride. Whether it is built is the account's business (SecurityData::buildComplete).
struct BuildingData {
  int index = 0;
  NullableText strIndex;
  int buildIndex = 0;
  int openBgIndex = 0;
  // Slimes on their way or seated.
  int useSlimeCount = 0;
  float timer = 0;
  Table<int> slime;
  // The keys of the slimes on their way, and of those that have arrived. No slime is in both.
  Table<bool> moveSlime;
  Table<bool> useSlime;

  JSON_RECORD("BuildingData", index, strIndex, buildIndex, openBgIndex, useSlimeCount, timer, slime,
              moveSlime, useSlime)
};

struct IBuildingData {
  static constexpr const char* kStoredKey = DATA::BUILDING;

  Table<BuildingData> data;

  JSON_RECORD("IBuildingData", data)
};

// Who occupies an activity spot.
struct ActivityData {
  int index = 0;
  int subIndex = 0;
  // The spot is free while this is 0.
  int useSlimeCount = 0;
  Table<bool> moveSlime;
  Table<bool> useSlime;

  JSON_RECORD("ActivityData", index, subIndex, useSlimeCount, moveSlime, useSlime)
};

struct IActivityData {
  static constexpr const char* kStoredKey = DATA::ACTIVITY;

  // By activity key, then by spot key.
  Table<Table<ActivityData>> data;

  JSON_RECORD("IActivityData", data)
};

// The wait for the next payout of the paper boat or the paper airplane.
struct PaperData {
  int index = 0;
  float timer = 0;

  JSON_RECORD("PaperData", index, timer)
};

// Hearts paid for a purchase that the server has not settled yet: its request, and the level of the thing
// bought at the press. They stay paid until a reply brings the account and shows whether that step was sold.
struct HeldPriceData {
  // Tells the holds apart within one player record.
  int key = 0;
  NullableText process;
  NullableText action;
  int index = 0;
  int level = 0;
  Cost heart;
  // Its request is still under way. Not saved: after a relaunch no request is.
  bool asking = false;

  JSON_RECORD("HeldPriceData", key, process, action, index, level, heart)
};

enum class HeldThing { RIDE, SKILL, UPGRADE };

// What a hold pays for, by its request: nothing for one that the game does not sell for hearts.
inline std::optional<HeldThing> ThingOf(const HeldPriceData& held) {
  if (held.process == ProcessType::RIDES) {
    return held.action == ActionType::UPGRADE ? std::optional(HeldThing::RIDE) : std::nullopt;
  }
  if (held.process != ProcessType::SKILL) return std::nullopt;
  if (held.action == ActionType::SKILL_UPGRADE) return HeldThing::SKILL;
  if (held.action == ActionType::UPGRADE) return HeldThing::UPGRADE;
  return std::nullopt;
}

// A claim of cash that the server has yet to answer. Once its reply is lost, the server may have paid it or
// not, and would pay it again as the next level: only an account from the server tells, and until one comes
// the claim is not made again.
struct ClaimData {
  // An action of the achievements, and the row claimed: 0 for a claim of them all.
  NullableText action;
  int index = 0;
  // Its request is still under way. Not saved: after a relaunch no request is.
  bool asking = false;

  JSON_RECORD("ClaimData", action, index)
};

// The player record.
struct UserInfoData {
  static constexpr const char* kStoredKey = DATA::USER;

  // The member's number and id.
  int index = 0;
  NullableText id;
  NullableText nick;
  Cost heart;
  // The highest background that is open.
  int backgroundlevel = 0;
  // Totals for the achievements.
  int slimeActionCount = 0;
  int slimeRidesCount = 0;
  int skillCount = 0;
  int adsCount = 0;
  // The tutorial has been started. Never cleared.
  bool tutorial = false;
  // The tutorial has not ended yet: a game saved during it goes on with it at the next start. Older saves
  // lack it, and start without.
  bool tutorialRunning = false;
  Nullable<std::vector<float>> skillCooltime;
  Nullable<std::vector<float>> upgradeCooltime;
  float cashAdsCooltime = 0;
  // For each daily mission, the times of the events counted today. A local time comes back from a save as
  // UTC.
  std::vector<std::vector<DateTime>> achieveDay;
  Table<PaperData> paper;
  // In the order of the presses. Older saves lack it, and hold nothing.
  std::vector<HeldPriceData> heldPrice;
  // Older saves lack it, and hold nothing.
  std::vector<ClaimData> claimInDoubt;

  JSON_RECORD("UserInfoData", index, id, nick, heart, backgroundlevel, slimeActionCount, slimeRidesCount,
              skillCount, adsCount, tutorial, tutorialRunning, skillCooltime, upgradeCooltime,
              cashAdsCooltime, achieveDay, paper, heldPrice, claimInDoubt)
};

// A slime's one delay timer, which counts up. Never saved.
struct FSMDelayData {
  int index = 0;
  float nowTime = 0;
  float finishTime = 0;
  // The delay has fired or been cancelled.
  bool action = false;
  std::function<void()> callback;
};

// A point that slimes wander to. Never saved.
struct RandomMapData {
  int index = 0;
  AREA area = AREA::ONE;
  Vec3 position{};
};

}  // namespace pluvenna
