// One request as the server's rules see it, for the length of its one transaction.
#pragma once

#include "base/clock.h"
#include "server/parameters.h"
#include "server/server_options.h"
#include "server/server_store.h"

namespace pluvenna {

struct BalanceTables;

// What every request is answered from. GameServer owns the parts.
struct ServerContext {
  ServerStore& store;
  const BalanceTables& balance;
  const Clock& clock;
  const ServerOptions& options;
};

struct Call : ServerContext {
  // Reads the clock, so make it inside the transaction: times then rise in the order of the changes.
  Call(const ServerContext& context, const Parameters& parameters)
      : ServerContext(context), parameters(parameters), utcNow(clock.UtcNow()), now(ServerTime(utcNow)) {}

  // The server's local time, as it states it: without a zone.
  static DateTime ServerTime(DateTime utc) { return utc.ToLocalTime().WithKind(DateTimeKind::Unspecified); }

  DateTime Today() const { return now.Date(); }

  const Parameters& parameters;
  DateTime utcNow;
  DateTime now;
};

}  // namespace pluvenna
