// Base of the components that an engine system must find without walking the tree: keeps the list of every
// enabled one of its kind, in the order they were enabled.
#pragma once

#include <span>
#include <vector>

#include "engine/scene/component.h"

namespace pluvenna {

template <class Self>
class Rostered : public Component {
 public:
  // Copy it first if the walk can enable or disable members.
  static std::span<Self* const> AllEnabled() { return roster; }

 protected:
  // An override calls these too.
  void OnEnable() override { roster.push_back(static_cast<Self*>(this)); }
  void OnDisable() override { std::erase(roster, static_cast<Self*>(this)); }

 private:
  static inline std::vector<Self*> roster;
};

}  // namespace pluvenna
