// What a player can read and press right now, in painting order. For scripts and tests that play the game.
#pragma once

#include <string>
#include <vector>

#include "base/math.h"

namespace pluvenna {

class Button;
class Text;

struct VisibleLabel {
  Text* label = nullptr;
  std::string text;  // Without markup.
  Vec2 center{};     // Of its unclipped part, on the canvas.
};

struct PressableButton {
  Button* button = nullptr;
  Vec2 center{};  // A canvas point at which a tap reaches it.
};

// Labels that are on screen and not faded out, even if a window lies over them.
std::vector<VisibleLabel> VisibleLabels();

// Enabled buttons that nothing covers.
std::vector<PressableButton> PressableButtons();

}  // namespace pluvenna
