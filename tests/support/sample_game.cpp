/*
 * Fills a save by fixed rules from the index of each record, without any randomness, so that the
 * same slime count gives the same game.
 */
#include "support/sample_game.h"

#include "data/activity_spots.h"

namespace pluvenna {
namespace {

constexpr int kStampsPerMission = 100;

// Kind 3, for example, has level 301, a heart timer of 2.1 and an animation time of 1/6. Many of
// the fractions have no short decimal form, which gives a codec long numbers to write.
SlimeData WorkingSlime(int kind) {
  // The remainder keeps the activity a valid background index however many slimes are asked for.
  const int activity = kind % kBackgroundCount;
  return {.index = kind,
          .level = 1 + 100 * kind,
          .actIndex = activity,
          .strIndex = KeyOf(kind),
          .buildStrIndex = "0",
          .actStrIndex = KeyOf(activity),
          .actStrSubIndex = "0",
          .photoTimingType = PHOTO_TIMING_TYPE::START,
          .animTime = 1 / (kind + 3.0f),
          .animName = "Swim",
          .parts = {true, false},
          .partsIndex = {0, 5},
          .moveType = MOVE_TYPE::ACTIVITY,
          .actionMove = true,
          .heartTimer = 0.7f * kind,
          .pos = {kind / 7.0f, 0.01f, -kind / 3.0f},
          .rot = Euler(0, 11.0f * kind, 0),
          .move = MOVE::ANIMATION,
          .fsm = {FSM::AC_END, FSM::RANDOM_AND_IDLE},
          .state = FSM::AC_ANIMATION};
}

}  // namespace

SavedGame SampleGame(int slimeCount) {
  SavedGame game;
  for (int kind = 0; kind < slimeCount; ++kind) game.slimes.data.Add(KeyOf(kind), WorkingSlime(kind));
  for (int i = 0; i < kRideCount; ++i) {
    game.buildings.data.Add(KeyOf(i), {.index = i, .buildIndex = i, .openBgIndex = i});
  }
  for (int i = 0; i < kBackgroundCount; ++i) {
    for (int spot = 0; spot < kActivitySpotCounts[i]; ++spot) {
      // The first spot creates its background's entry, so a background without spots would have
      // none.
      game.activities.data[KeyOf(i)].Add(KeyOf(spot), {.index = i, .subIndex = spot});
    }
  }

  // Every mission gets this same list, a hundred copies of one moment.
  const std::vector<DateTime> stamps(kStampsPerMission, DateTime(2025, 5, 14, 9, 30, 15));
  game.user = {.index = 1,
               .id = "member",
               .heart = Cost(Decimal(1000) / 7, 'A', 'C'),
               .backgroundlevel = kBackgroundCount - 1,
               .skillCooltime = {0, 12.5f, 0.1f},
               .upgradeCooltime = {0, 0, 0},
               .achieveDay = std::vector(kDailyMissionCount, stamps),
               .paper = {{"0", {0, 30}}, {"1", {1, 60}}}};
  return game;
}

}  // namespace pluvenna
