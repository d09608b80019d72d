// What differs from one publisher of the game to the next, as read from assets/deployment.json.
#pragma once

#include <string>

#include "base/json_record.h"

namespace pluvenna {

// The units that the ad service has issued for the five placements, on each of its two platforms.
struct AdUnits {
  std::string unitHeartFreeAOS, unitCooltimeFreeAOS, unitStoreAOS, unitAwayAOS, unitHardAOS;
  std::string unitHeartFreeIOS, unitCooltimeFreeIOS, unitStoreIOS, unitAwayIOS, unitHardIOS;

  JSON_RECORD("AdUnits", unitHeartFreeAOS, unitCooltimeFreeAOS, unitStoreAOS, unitAwayAOS, unitHardAOS,
              unitHeartFreeIOS, unitCooltimeFreeIOS, unitStoreIOS, unitAwayIOS, unitHardIOS)
};

struct Deployment {
  // Where a player gets a newer version.
  std::string storePage;
  // A public page that answers whenever the internet does.
  std::string reachabilityProbe;
  // The developers' own member, which only a server started with --dev admits.
  std::string editorMember;
  AdUnits adUnits;

  JSON_RECORD("Deployment", storePage, reachabilityProbe, editorMember, adUnits)
};

// Loaded on the first call. Throws a UserError when the file cannot be read.
const Deployment& DeploymentSettings();

}  // namespace pluvenna
