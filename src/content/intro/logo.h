// The game's name in jelly letters under a rainbow.
#pragma once

namespace pluvenna {

class IntroManager;
class Node;

inline constexpr int kLogoLetterCount = 8;

// Gives the intro its logo, and one letter to jump with each slime.
void BuildLogo(Node& canvas, IntroManager& intro);

}  // namespace pluvenna
