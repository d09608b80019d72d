// The fixture of tests that begin on a running island.
#pragma once

#include <gtest/gtest.h>

#include <ostream>

#include "core/game_manager.h"
#include "holders/data_manager.h"
#include "player/player.h"
#include "services/security_manager.h"

namespace pluvenna {

inline void PrintTo(const Cost& amount, std::ostream* out) { *out << amount.text(); }

class IslandTest : public testing::Test {
 protected:
  explicit IslandTest(std::string fixture = "rich")
      : player({.startOnIsland = true, .fixture = std::move(fixture)}) {}

  static GameManager& Hub() { return *GameManager::Instance; }
  static UserInfoData& User() { return Hub().mUserInfoData; }
  static DataManager& Balance() { return *DataManager::Instance; }
  static GameInfoData& Member() { return SecurityManager::Instance->mGameInfoData; }
  static SecurityData& Account() { return SecurityManager::Instance->mSecurityData; }

  // Changes the account on the server, and fetches it.
  void EditAccount(const std::function<void(SecurityData&)>& edit) {
    player.GetGame().server->EditAccount(std::stoi(Member().memberIdx), edit);
    player.SignIn();
  }

  // A wandering slime that has skipped its birth, and will not be sent anywhere or show its heart for a
  // while.
  static SlimeData& AddSlime(int kind, int level = 1) {
    constexpr float kLongTime = 1000;
    SlimeData& slime = Hub().mSlime.data[KeyOf(kind)];
    slime = {.index = kind,
             .level = level,
             .strIndex = KeyOf(kind),
             .heartTimer = kLongTime,
             .actionTimer = kLongTime};
    Hub().SlimeCreateCtrl(kind, KeyOf(kind), false);
    return slime;
  }

  Player player;
};

}  // namespace pluvenna
