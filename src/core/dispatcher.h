// Sends rested slimes to free ride seats and activity spots. GameManager's main loop owns it.
#pragma once

#include <string>
#include <vector>

#include "base/table.h"

namespace pluvenna {

class GameManager;
struct BuildingData;

class Dispatcher {
 public:
  // What the island has now may be used at once. What opens later stays empty for some passes, so that the
  // player sees it arrive.
  explicit Dispatcher(GameManager& game);

  // Runs the rides pass and the activity pass by turns, beginning with the rides.
  void RunNextPass();

  void RidesPass();
  void ActivityPass();

 private:
  using Keys = std::vector<std::string>;

  Keys RidesWithRoom();
  bool RideIsOpen(const std::string& key, const BuildingData& ride);
  Table<Keys> FreeSpots();
  Keys ShuffledRestedSlimes() const;

  GameManager& game;
  // The countdowns until each ride and each activity opens.
  Table<int> ridesCheck;
  Table<int> activityCheck;
  bool ridesAreNext = true;
};

}  // namespace pluvenna
