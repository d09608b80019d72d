// What the operator decides when starting a game server.
#pragma once

#include <string>

namespace pluvenna {

struct ServerOptions {
  // The public key that store receipts must be signed with. Without one, no purchase is granted.
  std::string storeKey;
  // When set, the server is closed and shows this notice.
  std::string maintenanceText;
  // When set, such as "1.2.0", older clients are told to update.
  std::string leastVersion;
  // Admits members by a name that nobody can verify. Never for a server that others can reach.
  bool dev = false;

  bool UnderMaintenance() const { return !maintenanceText.empty(); }
};

}  // namespace pluvenna
