// Decides whether the window can afford anti-aliasing. It costs a graphics card nothing, but it makes a
// software renderer between two and three times slower, and smooth motion matters more than smooth edges.
#pragma once

#include <chrono>

namespace pluvenna {

class SmoothingGovernor {
 public:
  using Duration = std::chrono::duration<float>;

  bool Affordable() const { return affordable; }

  // Takes how long the last frame took to paint. Only a lasting trend changes the verdict.
  void Observe(Duration painting);

 private:
  bool affordable = true;
  // Frames that spoke for a change, less those that spoke against it.
  int votes = 0;
};

}  // namespace pluvenna
