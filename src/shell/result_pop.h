// The window that lists what the player has just received.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "shell/fade_behaviour.h"

namespace pluvenna {

class VellText;

class ResultPop : public FadeBehaviour {
 public:
  VellText* descText = nullptr;
  std::vector<VellText*> descList;

  // Sets the title and hides every line.
  void Initialize(std::string_view desc);

  // Shows a line. A line that the window has no room for is left out.
  void InitializeList(int index, std::string_view desc);
};

// Opens the island's result window with a title and its lines.
void ShowResult(std::string_view title, const std::vector<std::string>& lines);

// A line for the result window: the name of a currency and an amount of it.
std::string RewardLine(std::string_view currency, std::int64_t amount);

}  // namespace pluvenna
