// Writes what the rider of one seat does.
#pragma once

#include "holders/ride_script.h"

namespace pluvenna {

// The rider walks to `entry`, says `greeting` if there is one, leaps into the seat and waits for the party.
// After the ride it leaps back, is paid and wanders off. The places on its way are made under `marks`.
BuildingOrder WriteRiderScript(int index, Node& seat, Vec3 entry, const std::string& greeting, Node& marks);

}  // namespace pluvenna
