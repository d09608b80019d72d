// The window that tells the player one thing, nearly always what went wrong.
#pragma once

#include <string_view>

#include "engine/ui/sprite.h"
#include "shell/fade_behaviour.h"

namespace pluvenna {

class Image;
class VellText;

class NoticePop : public FadeBehaviour {
 public:
  // A warning is for what went wrong; a notice of success must not look like one.
  enum class Tone { Warning, Neutral };

  VellText* descText = nullptr;
  Image* icon = nullptr;
  Sprite warningIcon, neutralIcon;

  void Initialize(std::string_view desc, Tone tone = Tone::Warning);
};

// Opens the island's notice window with that text.
void ShowNotice(std::string_view desc, NoticePop::Tone tone = NoticePop::Tone::Warning);

// The notice for any request that failed.
void ShowNetworkError();

}  // namespace pluvenna
