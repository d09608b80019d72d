// The flourishes that a slime's clips throw out: splashes, sweat, stars. One lives on each skin.
#pragma once

#include <vector>

#include "engine/graphics/renderer.h"

namespace pluvenna {

enum class Emote { Ripple, Splash, Dust, Chips, Sparkle, Hearts, Notes, Sweat, Dizzy, Runes };

class Emotes : public Renderer {
 public:
  // Starts one where `source` is now.
  void Throw(Emote emote, Node& source);

 private:
  struct Flight {
    Emote emote;
    Handle<Node> source;
    Vec3 origin;
    double began;

    // From 0 to 1 over its life.
    float Progress() const;
  };

  void Submit(DrawList& list) const override;

  std::vector<Flight> flights;
};

}  // namespace pluvenna
