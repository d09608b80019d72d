// What the server keeps of one player, as a request loads, changes and stores it.
#pragma once

#include <cstdint>
#include <string>

#include "data/account_records.h"
#include "protocol/server_data.h"

namespace pluvenna {

// A package's cash that is still to arrive, one letter a day.
struct DailyCash {
  int cash = 0;
  DateTime nextDay;
  int daysLeft = 0;

  JSON_RECORD("DailyCash", cash, nextDay, daysLeft)
};

// The part of an account that the client never sees.
struct Ledger {
  // When each store row last gave free cash. In UTC, since a change of zone must not stretch a cooldown.
  Table<DateTime> freeCashTime;
  // By package key.
  Table<DailyCash> dailyCash;
  // The number of the last numbered request that was carried out (kRequestNumberField). A ledger stored
  // before requests were numbered reads as 0.
  std::int64_t lastRequest = 0;

  JSON_RECORD("Ledger", freeCashTime, dailyCash, lastRequest)
};

struct Member {
  std::int64_t idx = 0;
  // Stands in for the member's id, which is the credential.
  std::string idDigest;
  // The id was chosen by the client, not drawn by the server.
  bool named = false;
  bool banned = false;
  std::string nickname;
  std::string saveTime = kNeverSaved;
  // Its identity fields stay empty here and are filled for each reply.
  SecurityData account;
  Ledger ledger;

  // Stops at the largest amount that the client can hold.
  void Credit(std::int64_t cash);
  // Throws a Refusal when there is too little.
  void Debit(int cash);
};

}  // namespace pluvenna
