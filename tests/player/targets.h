// Finds the things that a script names, and the point at which a finger reaches them.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"

namespace pluvenna {

class Button;

bool TextIsVisible(std::string_view text);

// The active buttons that a path names, in the order of the tree. A path is a node's name, with the names
// of any of its ancestors before it: "noticePop/okButton".
std::vector<Button*> ButtonsAt(std::string_view path);

// Each of these is empty when its target is missing, hidden, disabled or covered.

// The `nth` of ButtonsAt, from 1; without a number, the first that can be pressed.
std::optional<Vec2> ReachButton(std::string_view path, std::optional<int> nth = {});

// Of the buttons that can be pressed and show that text, the `nth`.
std::optional<Vec2> ReachText(std::string_view text, int nth = 1);

std::optional<Vec2> ReachSlime(int kind);

// A present or a paper item, by the name of its node.
std::optional<Vec2> ReachOffer(std::string_view name);

// One line of JSON with the six live records in their save form.
std::string StateOfTheGame();

}  // namespace pluvenna
