// A list of callbacks, each bound to an owner and dropped with it. Main thread only.
//
// A broadcast calls the subscribers that were present when it began, in the order of subscription:
// one that is added or removed meanwhile counts from the next broadcast. Broadcasting allocates nothing.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "base/handle.h"

namespace pluvenna {

template <class... Args>
class Signal {
 public:
  void Subscribe(const Tracked& owner, std::function<void(Args...)> callback) {
    Edit().push_back({&owner, std::move(callback)});
  }

  template <class Owner, class Base>
  void Subscribe(Owner& owner, void (Base::*method)(Args...)) {
    Subscribe(owner, [&owner, method](Args... args) { (owner.*method)(args...); });
  }

  // Removes every callback of `owner`.
  void Unsubscribe(const Tracked& owner) {
    std::erase_if(Edit(), [&](const Slot& slot) { return slot.owner == &owner; });
  }

  void Clear() { slots.reset(); }

  bool Empty() const {
    return !slots || std::none_of(slots->begin(), slots->end(), [](const Slot& s) { return s.owner.Get(); });
  }

  void operator()(Args... args) const {
    const std::shared_ptr<const Slots> present = slots;
    if (!present) return;
    for (const Slot& slot : *present) {
      if (slot.owner) slot.callback(args...);
    }
  }

 private:
  struct Slot {
    Handle<const Tracked> owner;
    std::function<void(Args...)> callback;
  };
  using Slots = std::vector<Slot>;

  // The list, copied first when a broadcast is walking it.
  Slots& Edit() {
    if (!slots) slots = std::make_shared<Slots>();
    if (slots.use_count() > 1) slots = std::make_shared<Slots>(*slots);
    std::erase_if(*slots, [](const Slot& slot) { return !slot.owner; });
    return *slots;
  }

  std::shared_ptr<Slots> slots;
};

}  // namespace pluvenna
