// The nine rides. Each function models one, seats it and gives it its motion.
#pragma once

#include <array>

#include "content/rides/ride_model.h"

namespace pluvenna {

// The playground: content/rides/playground_rides.cpp.
void ModelSeeSaw(RideModel& ride);
void ModelSwing(RideModel& ride);
void ModelRockingHorse(RideModel& ride);
void ModelCaterpillar(RideModel& ride);

// The funfair: content/rides/funfair_rides.cpp.
void ModelFerrisWheel(RideModel& ride);
void ModelCarousel(RideModel& ride);
void ModelBalloon(RideModel& ride);
void ModelDropTower(RideModel& ride);
void ModelSwingingShip(RideModel& ride);

// By ride index.
inline constexpr std::array kRideDesigns{ModelSeeSaw,       ModelFerrisWheel, ModelSwing,
                                         ModelRockingHorse, ModelCaterpillar, ModelCarousel,
                                         ModelBalloon,      ModelDropTower,   ModelSwingingShip};

}  // namespace pluvenna
