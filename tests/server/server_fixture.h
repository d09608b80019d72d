// A real server on loopback with a clock that the test owns, and one guest who has just signed in.
#pragma once

#include <gmock/gmock.h>

#include "base/clock.h"
#include "base/crypto.h"
#include "data/balance_tables.h"
#include "protocol/picture_name.h"
#include "server/game_server.h"
#include "support/temp_folder.h"
#include "support/wire_member.h"

namespace pluvenna {

class ServerFixture : public testing::Test {
 protected:
  // Starts the server, or starts it again on the same data, and returns its address.
  std::string Start(ServerOptions options) {
    server.emplace(folder.Path(), balance, clock, std::move(options));
    return server->Listen();
  }

  void Restart(ServerOptions options = {}) { guest.url = Start(std::move(options)); }

  void Edit(const std::function<void(SecurityData&)>& edit) {
    server->EditAccount(std::stoll(guest.idx), edit);
  }

  void PassDays(double days) { clock.Advance(TimeSpan::FromDays(days)); }

  std::string PhotoName(int slime, int slot) const {
    return PictureName{clock.Now(), guest.idx, slime, slot}.ToString();
  }

  TempFolder folder;
  // Noon, in whatever zone the test runs.
  SteppedClock clock{DateTime(2030, 6, 3, 12, 0, 0, DateTimeKind::Local)};
  BalanceTables balance = ShippedBalanceTables();
  SigningKey storeKey = SigningKey::Generate();
  std::optional<GameServer> server;
  HttpClient http;
  WireMember guest{http, Start({.storeKey = storeKey.PublicKey()})};
};

}  // namespace pluvenna
