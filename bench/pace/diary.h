// What the bot bought and when, printed as it happens, and the verdict on the game's pace at the end.
#pragma once

#include <array>
#include <map>
#include <string_view>
#include <vector>

namespace pluvenna {

class Hands;

// The things whose arrival a player looks forward to.
enum class Novelty { Kind, Piece, Ride, Skill };

class Diary {
 public:
  // The longest that a whole game may take.
  static constexpr double kMostSeconds = 30 * 60 * 60;

  explicit Diary(const Hands& hands) : hands(hands) {}

  void NoteArrival(Novelty novelty, int index, std::string_view name, std::string_view price);
  // Any other purchase that moves the game on.
  void NotePurchase();
  // A ride that stands empty for long was a poor purchase.
  void NoteFirstRiders();

  // Every kind, piece and ride is there.
  bool IslandIsFinished() const;

  // Prints each target beside what was measured, and tells whether all are met. The length of the whole game
  // is judged only when `wholeGame` was to be played.
  bool PrintVerdict(bool wholeGame) const;

 private:
  // The longest time between two events of one sort.
  struct LongestWait {
    void End(double now);
    double Until(double now) const;

    double lastEvent = 0;
    double seconds = 0;
  };

  const std::vector<double>& TimesOf(Novelty novelty) const { return arrivals[static_cast<int>(novelty)]; }
  // Infinite while there has been none.
  double FirstTimeOf(Novelty novelty) const;

  const Hands& hands;
  // By novelty. The first kind, piece and skill are there when the tutorial ends, and are not listed.
  std::array<std::vector<double>, 4> arrivals;
  LongestWait forPurchase;
  LongestWait forNovelty;
  // When each ride that has not run yet was built.
  std::map<int, double> unriddenSince;
  double longestWaitForRiders = 0;
};

// How far the game's side goals have come: gems, skills, achievements and the photo book.
void PrintStandings();

}  // namespace pluvenna
