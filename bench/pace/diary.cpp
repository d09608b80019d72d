/*
 * Records when a playthrough gets its novelties and purchases, and judges the pace against fixed
 * targets. Times are seconds played, taken from the hands. Arrivals feed both waits, for novelties
 * and for purchases, while rides also stay in unriddenSince until a slime is seen on them. The
 * verdict reads these records without changing them.
 */
#include "pace/diary.h"

#include <fmt/format.h>

#include <limits>

#include "core/game_manager.h"
#include "holders/data_manager.h"
#include "pace/hands.h"
#include "pace/outlook.h"

namespace pluvenna {
namespace {

constexpr int kMinute = 60;
constexpr int kHour = 60 * kMinute;
// Infinity lies above every upper limit, so a target that was never reached is missed without a
// special case.
constexpr double kNever = std::numeric_limits<double>::infinity();

// Indexed by the number of the Novelty, so the order must follow that enumeration.
constexpr std::array kNoveltyNames{"kind", "piece", "ride", "skill"};

std::string TimeText(double time) {
  // Must come first, as infinity cannot be converted to an int. Otherwise fractions are dropped:
  // 3725.8 gives 1:02:05.
  if (time == kNever) return "never";
  const int seconds = static_cast<int>(time);
  return fmt::format("{}:{:02}:{:02}", seconds / kHour, seconds % kHour / kMinute, seconds % kMinute);
}

struct Target {
  const char* what;
  double measured;
  double least = 0;
  double most = 0;
};

// Both limits are inclusive. Prints its line as well as judging, so each call leaves one row in
// the table.
bool Judge(const Target& target) {
  const bool met = target.measured >= target.least && target.measured <= target.most;
  fmt::print("{:<34}{:>9}   {} {} to {}\n", target.what, TimeText(target.measured), met ? "within" : "MISSES",
             TimeText(target.least), TimeText(target.most));
  return met;
}

}  // namespace

void Diary::LongestWait::End(double now) {
  // Until needs the old lastEvent, so it is moved only afterwards. With a longest wait of 300, a
  // last event at 1000 and now at 1400, seconds becomes 400.
  seconds = Until(now);
  lastEvent = now;
}

// Counts the wait that is still running, so a long dry spell at the end shows even though no event
// closed it.
double Diary::LongestWait::Until(double now) const { return std::max(seconds, now - lastEvent); }

void Diary::NoteArrival(Novelty novelty, int index, std::string_view name, std::string_view price) {
  const double now = hands.SecondsPlayed();
  // Printed before forNovelty.End, which would set the wait shown here to zero.
  fmt::print("{:>8}  {:<5} {:>2}  {:<20}{:>10}  after {}, {} gems left\n", TimeText(now),
             kNoveltyNames[static_cast<int>(novelty)], index, name, price,
             TimeText(now - forNovelty.lastEvent), Account().cash);
  // Shows each arrival at once, even when the output goes to a file or a pipe.
  std::fflush(stdout);
  arrivals[static_cast<int>(novelty)].push_back(now);
  if (novelty == Novelty::Ride) unriddenSince[index] = now;
  forNovelty.End(now);
  // A novelty is a purchase too, so callers need not note it twice.
  NotePurchase();
}

void Diary::NotePurchase() { forPurchase.End(hands.SecondsPlayed()); }

// Waits are brought up to date before ridden rides are dropped, so the last stretch counts. A ride
// without riders keeps raising the figure at each call, and the precision is that of the calls.
void Diary::NoteFirstRiders() {
  for (const auto& [ride, built] : unriddenSince) {
    longestWaitForRiders = std::max(longestWaitForRiders, hands.SecondsPlayed() - built);
  }
  for (const auto& [key, slime] : Island().mSlime.data) {
    if (slime.actionMove && slime.moveType == MOVE_TYPE::BUILDING) unriddenSince.erase(slime.buildIndex);
  }
}

// One kind and one piece are there from the start and never arrive, hence one fewer of each. Every
// ride has to arrive.
bool Diary::IslandIsFinished() const {
  return TimesOf(Novelty::Kind).size() == kSlimeKindCount - 1 &&
         TimesOf(Novelty::Piece).size() == kBackgroundCount - 1 &&
         TimesOf(Novelty::Ride).size() == kRideCount;
}

double Diary::FirstTimeOf(Novelty novelty) const {
  return TimesOf(novelty).empty() ? kNever : TimesOf(novelty).front();
}

bool Diary::PrintVerdict(bool wholeGame) const {
  const double now = hands.SecondsPlayed();
  std::vector<Target> targets{
      {.what = "The second kind", .measured = FirstTimeOf(Novelty::Kind), .most = 3 * kMinute},
      {.what = "The first ride", .measured = FirstTimeOf(Novelty::Ride), .most = 10 * kMinute},
      {.what = "The second piece", .measured = FirstTimeOf(Novelty::Piece), .most = 15 * kMinute},
      {.what = "Longest wait for any purchase", .measured = forPurchase.Until(now), .most = 10 * kMinute},
  };
  // A run that was cut short on purpose is not judged on finishing.
  if (wholeGame) {
    targets.push_back({.what = "The finished island",
                       .measured = IslandIsFinished() ? forNovelty.lastEvent : kNever,
                       .least = 10 * kHour,
                       .most = kMostSeconds});
  }
  fmt::print("\n{:<34}{:>9}\n", "Longest wait for something new", TimeText(forNovelty.Until(now)));
  fmt::print("{:<34}{:>9}\n", "Longest wait for first riders", TimeText(longestWaitForRiders));
  // count_if calls Judge for every target, whereas all_of would stop at the first miss and leave
  // the remaining rows unprinted.
  return std::count_if(targets.begin(), targets.end(), Judge) == std::ssize(targets);
}

void PrintStandings() {
  const DataManager& data = *DataManager::Instance;
  const SecurityData& account = Account();
  fmt::print("\nGems {}, skills at {}, shorter cooldowns at {}\n", account.cash,
             fmt::join(account.skillLevel, "/"), account.upgradeLevel[kCooldownUpgrade]);
  fmt::print("Pictures {} of {}, photo-book tier {} of {}\n", PictureCount(),
             kSlimeKindCount * kPhotoSlotCount, account.collectionLevel,
             data.mCollectionBalanceData.data.size());
  for (const ArchBalanceData& row : data.mArchBalanceData) {
    fmt::print("{:<16}{:>4} of {}\n", row.enName, AchievementLevel(row), row.maxLevel);
  }
}

}  // namespace pluvenna
