/*
 * Steps components phase by phase, from one list of pointers per phase. A component that has not
 * started waits among the newcomers, then joins the lists just before its Start. Its slot numbers
 * point back into the lists, so leaving one takes no search.
 */
#include "engine/scene/phase_lists.h"

namespace pluvenna {

void PhaseLists::Add(Component& component) {
  if (component.started) {
    Enlist(component);
  } else {
    newcomers.emplace_back(&component);
  }
}

void PhaseLists::Remove(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) Unlist(component, phase);
}

void PhaseLists::OptOut(Component& component, Phase phase) {
  Unlist(component, static_cast<int>(phase));
  // Enlist fills only slots that hold kUnlisted, so this mark keeps the component out when it is
  // enabled again.
  component.listSlots[static_cast<int>(phase)] = Component::kOptedOut;
}

void PhaseLists::StartNewcomers() {
  // By index: a Start may enable more components.
  for (std::size_t i = 0; i < newcomers.size(); ++i) {
    Component* component = newcomers[i];
    // An entry may have been destroyed or disabled since, or be there twice after a disable and
    // enable.
    if (!component || !component->running || component->started) continue;
    component->started = true;
    // Enlisted before Start, so that a Start that disables its component finds slots to clear.
    Enlist(*component);
    component->Start();
  }
  newcomers.clear();
}

void PhaseLists::Run(Phase phase) {
  static constexpr std::array kSteps{&Component::FixedUpdate, &Component::Simulate, &Component::Update,
                                     &Component::Animate, &Component::LateUpdate};
  const int index = static_cast<int>(phase);
  StartNewcomers();
  CloseGaps(index);
  const std::vector<Component*>& members = lists[index].members;
  // The count is taken once, so what a step enlists waits for the phase's next run.
  for (std::size_t i = 0, count = members.size(); i < count; ++i) {
    if (members[i]) (members[i]->*kSteps[index])();
  }
}

void PhaseLists::Enlist(Component& component) {
  for (int phase = 0; phase < kPhaseCount; ++phase) {
    if (component.listSlots[phase] != Component::kUnlisted) continue;
    component.listSlots[phase] = static_cast<int>(lists[phase].members.size());
    lists[phase].members.push_back(&component);
  }
}

void PhaseLists::Unlist(Component& component, int phase) {
  int& slot = component.listSlots[phase];
  if (slot < 0) return;
  lists[phase].members[std::exchange(slot, Component::kUnlisted)] = nullptr;
  lists[phase].hasGaps = true;
}

void PhaseLists::CloseGaps(int phase) {
  List& list = lists[phase];
  if (!std::exchange(list.hasGaps, false)) return;
  // Closing [A, null, C] to [A, C] moves C from slot 2 to 1, so the slots are numbered again.
  std::erase(list.members, nullptr);
  int slot = 0;
  for (Component* member : list.members) member->listSlots[phase] = slot++;
}

}  // namespace pluvenna
