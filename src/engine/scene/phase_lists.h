// For each phase of the frame, the enabled components that take part in it, in the order they were enabled.
// The Engine owns it. Components may come and go while a phase runs.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"

namespace pluvenna {

class PhaseLists {
 public:
  void Add(Component& component);
  void Remove(Component& component);
  void OptOut(Component& component, Phase phase);

  void StartNewcomers();

  // Starts the newcomers first, so that nothing is stepped or drawn before its Start.
  void Run(Phase phase);

 private:
  // A component that leaves becomes a null, and the list closes up before its next run.
  struct List {
    std::vector<Component*> members;
    bool hasGaps = false;
  };

  void Enlist(Component& component);
  void Unlist(Component& component, int phase);
  void CloseGaps(int phase);

  std::array<List, kPhaseCount> lists;
  std::vector<Handle<Component>> newcomers;
};

}  // namespace pluvenna
