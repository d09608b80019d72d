// The window that tells the player one thing, nearly always what went wrong.
#pragma once

#include <string_view>

#include "shell/fade_behaviour.h"

namespace pluvenna {

class VellText;

class NoticePop : public FadeBehaviour {
 public:
  VellText* descText = nullptr;

  void Initialize(std::string_view desc);
};

// Opens the island's notice window with that text.
void ShowNotice(std::string_view desc);

// The notice for any request that failed.
void ShowNetworkError();

}  // namespace pluvenna
