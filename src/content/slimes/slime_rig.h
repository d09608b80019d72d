// The skeleton that all slime kinds share, and the skin that is built on it.
#pragma once

#include <array>

#include "base/math.h"
#include "data/slime_enums.h"

namespace pluvenna {

class Node;
class SlimeSetting;

namespace rig {

// The camera and the bubbles follow the root, so it moves only when the slime really goes somewhere. Hops
// and somersaults belong to the body, which turns about its middle, and squashing to the jelly.
inline constexpr PARTS_PARENT kRoot = PARTS_PARENT::BONE_01;
inline constexpr PARTS_PARENT kBody = PARTS_PARENT::BONE_02;
inline constexpr PARTS_PARENT kJelly = PARTS_PARENT::BONE_03;

// Where props go: on the head, in the hands, on the body, or anywhere about the slime.
inline constexpr PARTS_PARENT kHead = PARTS_PARENT::BONE_06_TOP;
inline constexpr PARTS_PARENT kLeftHand = PARTS_PARENT::BONE_08_LEFT;
inline constexpr PARTS_PARENT kRightHand = PARTS_PARENT::BONE_10_RIGHT;
inline constexpr PARTS_PARENT kWorn = PARTS_PARENT::BONE_12_BACK;
inline constexpr PARTS_PARENT kLooseA = PARTS_PARENT::SLIME_01;
inline constexpr PARTS_PARENT kLooseB = PARTS_PARENT::SLIME_02;
inline constexpr PARTS_PARENT kLooseC = PARTS_PARENT::SLIME_03;

// The nodes of the attachment points, by PARTS_PARENT.
inline constexpr std::array<const char*, kPartsParentCount> kNodeNames{
    "parts01",      "parts02", "parts03",     "Bone001", "Bone002",     "Bone003",
    "Bone004",      "Bone005", "Bone006Top",  "Bone007", "Bone008Left", "Bone009",
    "Bone010Right", "Bone011", "Bone012Back", "Bone013", "Bone014Front"};

constexpr const char* NameOf(PARTS_PARENT point) { return kNodeNames[static_cast<size_t>(point)]; }

inline constexpr const char* kShadowName = "Shadow";

// The events of a slime's clips that only concern its looks.
// The value is a bit for each FaceShape that shows, except the two that the slime's own hooks drive.
inline constexpr const char* kExpressionEvent = "Expression";
// The value is the Emote times kPartsParentCount, plus the PARTS_PARENT that it starts from.
inline constexpr const char* kEmoteEvent = "Emote";

}  // namespace rig

// Builds the skin of a kind as a new child of `slime`.
SlimeSetting& BuildSlimeSkin(Node& slime, int kind);

}  // namespace pluvenna
