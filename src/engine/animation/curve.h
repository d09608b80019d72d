// A value that changes with time, given by keys or by a formula.
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <initializer_list>
#include <utility>
#include <vector>

#include "engine/animation/ease.h"

namespace pluvenna {

template <class T>
struct Key {
  float time;
  T value;
  // How the value travels from the key before to this one.
  Ease ease = Ease::Smooth;
};

// Keys come in order of time; the first and last values hold outside them.
template <class T>
class Curve {
 public:
  Curve(std::initializer_list<Key<T>> keys) : keys(keys) {}
  Curve(std::vector<Key<T>> keys) : keys(std::move(keys)) {}

  // `formula` maps seconds to the value.
  template <std::invocable<float> Formula>
  Curve(Formula formula) : formula(std::move(formula)) {}

  T At(float time) const {
    if (keys.empty()) return formula ? formula(time) : T{};
    const auto to = std::upper_bound(keys.begin(), keys.end(), time,
                                     [](float moment, const Key<T>& key) { return moment < key.time; });
    if (to == keys.begin()) return keys.front().value;
    if (to == keys.end()) return keys.back().value;
    const auto from = to - 1;
    const float span = to->time - from->time;
    const float fraction = (time - from->time) / span;
    const T change = to->value - from->value;
    if (to->ease != Ease::Spline) return from->value + change * Eased(to->ease, fraction);

    const float rest = 1 - fraction;
    return from->value + change * Eased(Ease::Smooth, fraction) +
           (SlopeAt(from) * rest - SlopeAt(to) * fraction) * (span * fraction * rest);
  }

 private:
  T SlopeAt(typename std::vector<Key<T>>::const_iterator key) const {
    const auto before = key == keys.begin() ? key : key - 1;
    const auto after = key + 1 == keys.end() ? key : key + 1;
    return (after->value - before->value) / (after->time - before->time);
  }

  std::vector<Key<T>> keys;
  std::function<T(float)> formula;
};

}  // namespace pluvenna
