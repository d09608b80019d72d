// What the riders of a ride do, seat by seat. The ride's content writes these, and its controller holds them.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "data/slime_enums.h"

namespace pluvenna {

class Node;

// One step of a rider. Its type decides which of the other fields count.
struct BuildingActionData {
  BUILD_FSM type = BUILD_FSM::BD_ENTRY_POINT;
  // A part of the ride, such as the point to walk to.
  Node* obj = nullptr;
  std::string animationName;
  std::string speakText;
  Vec3 vec{};
  float speed = 0;
  // The state that a BD_SLIME_FSM step inserts.
  FSM slimeFsm = FSM::IDLE;
};

// One seat. A rider takes the seat whose position equals the number of riders before it.
struct BuildingOrder {
  int index = 0;
  // What the seated slime is attached to.
  Node* parent = nullptr;
  std::vector<BuildingActionData> actionData;
};

}  // namespace pluvenna
