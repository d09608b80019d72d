// The scene that the budgets are set for: the finished island, left alone until its rides and activity
// spots are busy.
#pragma once

#include "data/table_sizes.h"
#include "player/player.h"

namespace pluvenna {

class FullIsland : public Player {
 public:
  explicit FullIsland(PlayerOptions options = {}, int slimeCount = kSlimeKindCount);

  // Starts the wind skill and opens the slime panel, unless the wind is still blowing. Says whether it had
  // to, which takes some frames.
  bool KeepBusy();

  void ZoomOutFully();

 private:
  bool menuIsOpen = false;
};

}  // namespace pluvenna
