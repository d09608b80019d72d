// The names that a slime's rules and its animation clips share.
#pragma once

#include <array>

namespace pluvenna {

// States of the animator, and the triggers that lead to them.
struct SLIMEANIM {
  static constexpr const char* CREATE = "Create";
  static constexpr const char* CREATE_IDLE = "CreateIdle";
  static constexpr const char* WALK = "Walk";
  static constexpr const char* WALK2 = "Walk2";
  static constexpr const char* WALK_ROLL = "WalkRoll";
  static constexpr const char* JUMP_LOOP = "JumpLoop";
  static constexpr const char* SHOOTING_STAR = "ShootingStar";
  static constexpr const char* WIND_RAY = "WindRay";
  static constexpr const char* IDLE = "Idle";
  static constexpr const char* RIDES_IDLE = "RidesIdle";
  static constexpr const char* FUSION_RECEIVE = "FusionReceive";
  static constexpr const char* FUSION_SEND = "FusionSend";
  static constexpr const char* FUSION_ACTION = "FusionReceiveAction";
  static constexpr const char* PRODUCT_ING = "FusionReceiveActionIng";
  static constexpr const char* PRODUCT_EXCHANGE = "FusionReceiveActionEnd";
  static constexpr const char* TOUCH_001 = "Touch001";
  static constexpr const char* TOUCH_002 = "Touch002";
  static constexpr const char* TOUCH_003 = "Touch003";

  static constexpr std::array BUILDINGFSM_ANIM{WALK, IDLE};
};

// Events that the clips raise. Each calls the SlimeSetting hook of the same name.
namespace slime_event {

inline constexpr const char* kCreateEnd = "CreateEnd";
inline constexpr const char* kActivityAnimEnd = "ActivityAnimEnd";
// Their value is the prop's place in the spot's list.
inline constexpr const char* kPartsOn = "PartsOn";
inline constexpr const char* kPartsOff = "PartsOff";
// Their value is the shape's weight.
inline constexpr const char* kShapeKeyEye = "ShapeKeyEye";
inline constexpr const char* kShapeKeyMouth = "ShapeKeyMouth";
// Before, at the start of and at the end of the photo moment.
inline constexpr const char* kCollectionWait = "CollectionWait";
inline constexpr const char* kCollectionStart = "CollectionStart";
inline constexpr const char* kCollectionEnd = "CollectionEnd";

}  // namespace slime_event

}  // namespace pluvenna
