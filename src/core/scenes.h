// The indexes by which the engine loads the game's two scenes.
#pragma once

namespace pluvenna {

inline constexpr int kIntroScene = 0;
inline constexpr int kIslandScene = 1;

}  // namespace pluvenna
