// A ride's place in the scene, with the script that the rider of each seat follows.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
#include "holders/ride_script.h"

namespace pluvenna {

class RidesCtrl;

class BuildingCtrl : public Component {
 public:
  // The ride's row in the ride table, and the same number as its key.
  int index = 0;
  std::string strIndex;
  int mBuildIndex = 0;
  RidesCtrl* rides = nullptr;
  std::vector<BuildingOrder> order;

  void Initialize(int rideIndex, int buildIndex, Vec3 pos, Quat rot);
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }

  // Grows the ride out of nothing, at the end of its purchase burst. Nothing happens to one that is built or
  // rising already.
  void Create();

  // Throws std::invalid_argument unless there are `seats` step lists that each carry a rider through.
  void CheckStepLists(int seats) const;

 private:
  Routine CreateAction(Vec3 oriScale);
};

}  // namespace pluvenna
