// Components and markers that serve a designer at work. No rule of the game uses them.
#pragma once

#include <string>

#include "engine/scene/component.h"

namespace pluvenna {

// Spells an amount out in digits, so that it can be pasted elsewhere.
class ValueChanger : public Component {
 public:
  // An amount with three decimals and one or two unit letters, such as "1.500B".
  std::string first;
  // Its digits followed by "d", such as "1500000d".
  std::string resultText;

  // Fills and logs `resultText`. Throws a std::invalid_argument when `first` is too short to be an amount.
  void Setting();
};

// Marks where a balancing view goes.
class BalancingManager : public Component {
 public:
  Node* parent = nullptr;
  Node* debugList = nullptr;
};

// Marks a node as belonging to a skill.
class SkillData : public Component {};

// Marks an enumeration that a design tool should show as a set of flags.
struct EnumFlagsAttribute {};

// Marks a navigation layer, which has nothing to tune.
struct NavLayerData {};

}  // namespace pluvenna
