// Plays a new game through the real rules and the embedded server, as a person who spends no money would.
#pragma once

#include <cstdint>

#include "pace/gatherer.h"
#include "pace/hands.h"
#include "pace/shopper.h"
#include "player/player.h"

namespace pluvenna {

// The defaults are those of an attentive player.
struct Habits {
  std::uint64_t seed = 1;
  // The play of one day.
  int sittingMinutes = 120;
  // The island is left alone for this long after each round of what there is to do.
  float glanceSeconds = 2;
  bool watchesAds = true;
  bool takesPictures = true;
};

class Bot {
 public:
  explicit Bot(const Habits& habits);

  // From the tutorial until the island is finished, or until that many seconds have been played.
  void Play(double mostSeconds);

  const Diary& GetDiary() const { return diary; }

 private:
  // Something that a player does now and then, rather than whenever it is possible.
  struct Custom {
    bool IsDue(const Hands& hands) const { return hands.SecondsPlayed() >= last + interval; }
    void Done(const Hands& hands) { last = hands.SecondsPlayed(); }

    double interval = 0;
    double last = 0;
  };

  void PlayRound();
  void KeepCustoms();

  const Habits habits;
  Player player;
  Hands hands{player};
  Diary diary{hands};
  Gatherer gatherer{hands};
  Shopper shopper{hands, diary};

  Custom sitting;
  Custom claiming{.interval = 5 * 60};
  Custom photographing{.interval = 4 * 60};
};

}  // namespace pluvenna
