// The values of Node::layer that the island's rules tell apart.
#pragma once

namespace pluvenna {

// The slimes' touch colliders.
inline constexpr int kSlimeLayer = 8;
// "InGameUi": the bubbles and icons that float over the island. A drag that starts on one still pans.
inline constexpr int kInGameUiLayer = 9;
// The intro's stage, which only the intro's camera shows.
inline constexpr int kIntroLayer = 10;

}  // namespace pluvenna
