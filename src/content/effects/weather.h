// The scene's light and backdrop as things to animate. The magic tree and the skills' effects share them.
#pragma once

#include <string>

#include "engine/animation/animation.h"

namespace pluvenna::effects {

// Clip players that stay active, so that a fade always reaches its end. Each has the clips that the skills
// ask of it; `light` also serves the magic tree.
struct Weather {
  Animation* light;
  Animation* sky;
  Animation* clouds;
  Animation* mountains;
};

// Adds the scene's lighting too, if it has none yet.
Weather BuildWeather(Node& root);

// The two clips NAME + "Show" and NAME + "Hide" of one player, written together.
struct ClipPair {
  ClipPair(Animation& player, const std::string& name);

  // Every renderer on and below the player's node fades in to its present opacity, and out again.
  ClipPair& FadeRenderers();

  // The target arrives from `offset`, and leaves the same way.
  ClipPair& Slide(const std::string& target, Vec3 offset);

  ClipPair& TintSea(Color tint);

  Animation& player;
  Clip& show;
  Clip& hide;
};

}  // namespace pluvenna::effects
