// For the managers that need no scene to bring them.
#pragma once

#include <string>

#include "engine/scene/engine.h"

namespace pluvenna {

// The manager that is awake, else the one that a scene holds, else a new one on a lasting node of that name.
template <class Manager>
Manager& FindOrMake(std::string name) {
  Manager* const present = Manager::Instance ? Manager::Instance : Engine::Instance->FindComponent<Manager>();
  return present ? *present : Engine::Instance->Persistent().AddChild(std::move(name)).Add<Manager>();
}

}  // namespace pluvenna
