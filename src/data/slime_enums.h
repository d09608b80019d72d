// The enumerations that describe a slime. Saves hold their members by name, so the names are fixed.
#pragma once

namespace pluvenna {

// A step of a slime's behaviour. The value 0, which is no member, means that no step has run yet.
enum class FSM {
  BD_ENTRY_POINT = 19,
  BD_ACTION_POINT,
  BD_SPEAK,
  BD_DELAY,
  BD_ACTION_POINT_ANIM,
  BD_IN,
  BD_OUT,
  BD_OBJECT_PARENT,
  BD_LOOKAT,
  BD_LOOKAT_START,
  BD_LOOKAT_STOP,
  BD_PARENT_READY,
  BD_PARENT_START,
  BD_PARENT_END,
  BD_SLIME_FSM,
  BD_INSERT_HEART,

  CREATE = 100,
  IDLE,
  RANDOM_RUN,
  RANDOM_AND_IDLE,
  RANDOMRUN_AND_IDLE,
  SELECT,
  DESELECT,
  BUILDING_ENTRY,
  BUILDING_ENTRY_OUT,
  BUILDING_IN_POSITION,
  BUILDING_IN_STAY,
  FUSION_MOVE,
  FUSION_LOOK,
  FUSION_RECEIVE,
  FUSION_SEND,
  FUSION_ACTION,
  PRODUCT_ING,
  PRODUCT_CHANGE,
  PRODUCT_COMPLETE,
  RAIN_SKILL_WAIT,
  RAIN_SKILL_WAIT_END,
  SHOOT_SKILL_WAIT,
  SHOOT_SKILL_WAIT_END,
  WIND_SKILL_WAIT,
  WIND_SKILL_WAIT_END,
  IDLE_TRIGGER,

  AC_ENTRY_POINT = 200,
  AC_IN,
  AC_PARTS_ACTIVE,
  AC_ANIMATION,
  AC_END,
};

// A ride's script is copied straight into its rider's queue, so its step types are the BD_ members of FSM.
using BUILD_FSM = FSM;

// A wandering slime is free for an errand, for watching a skill and for being selected.
constexpr bool IsWandering(FSM step) { return step == FSM::IDLE || step == FSM::RANDOM_RUN; }
constexpr bool IsRideStep(FSM step) { return step >= FSM::BD_ENTRY_POINT && step <= FSM::BD_INSERT_HEART; }
constexpr bool IsActivityStep(FSM step) { return step >= FSM::AC_ENTRY_POINT && step <= FSM::AC_END; }

enum class MOVE { STOP, RUN, SLIME_TARGET_RUN, SLIME_TARGET_LOOK, SELECT, FORCE_RUN, ANIMATION };

// Where an errand leads: to a ride or to an activity spot.
enum class MOVE_TYPE { BUILDING, ACTIVITY };

// Where an activity's animation stands in relation to its photo moment.
enum class PHOTO_TIMING_TYPE { WAIT, START, END };

// Area k is the land of background level k.
enum class AREA { ONE, TWO, THREE, FOUR, FIVE, SIX, SEVEN, EIGHT, NINE, TEN };

// Arrays with an entry for each skill are indexed by the value minus 1.
enum class SKILL_TYPE { NONE, RAIN, SHOOTING, WIND };

// The colour of a body material.
enum class SLIME_TYPE { DEFAULT, RED, GREEN, BLUE, YELLOW };

// The points of the rig that a prop can be attached to.
enum class PARTS_PARENT {
  SLIME_01,
  SLIME_02,
  SLIME_03,
  BONE_01,
  BONE_02,
  BONE_03,
  BONE_04,
  BONE_05,
  BONE_06_TOP,
  BONE_07,
  BONE_08_LEFT,
  BONE_09,
  BONE_10_RIGHT,
  BONE_11,
  BONE_12_BACK,
  BONE_13,
  BONE_14_FRONT,
};
inline constexpr int kPartsParentCount = static_cast<int>(PARTS_PARENT::BONE_14_FRONT) + 1;

// The props of the activities.
enum class PARTS {
  TUBE,
  CAMERA,
  PICTURE,
  FLOWER,
  PICK,
  EXMARK,
  FLAG,
  HOE,
  DIAMOND,
  HANKY,
  FISHING,
  FISH01,
  SHARK,
  AXE,
  SHOWVEL,
  SHOWVELDIST,
  MILK,
  COIN,
  BRUSH,
  HAMMER,
  RAIN,
  MUSHROOM,
  MUSHROOMMULTI,
  MAGNIFYINGGLASS,
  RUNEBOOM,
};
inline constexpr int kPartsCount = static_cast<int>(PARTS::RUNEBOOM) + 1;

}  // namespace pluvenna
