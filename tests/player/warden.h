// Watches a running island for slimes that get stuck or stray, and notes who and what has paid.
#pragma once

#include <map>
#include <optional>
#include <set>

#include "base/math.h"
#include "data/slime_enums.h"

namespace pluvenna {

class Player;
class SlimeCtrl;
struct SlimeData;

class Warden {
 public:
  // Long enough to cross the island, or to wait for a partner who does.
  static constexpr float kLongestStay = 120;

  // Runs the game, and throws a PlayError that describes the first slime found amiss.
  void Watch(Player& player, float seconds);

  std::set<int> paidSlimes, payingRides;
  // By activity and spot.
  std::set<std::pair<int, int>> payingSpots;

 private:
  struct Sighting {
    FSM state{};
    Vec3 destination{};
    std::optional<Vec3> position;
    float stay = 0;
    float actionTimer = kInfinity;
  };

  void Inspect(const SlimeCtrl& slime);
  void NotePayment(const SlimeData& record);

  std::map<int, Sighting> sightings;
};

}  // namespace pluvenna
