// The intro's three windows. Unlike the island's, they make no sound.
#pragma once

#include <functional>
#include <string_view>

#include "shell/fade_behaviour.h"

namespace pluvenna {

class VellText;

// Says why the sign-in went no further.
class IntroNoticePop : public FadeBehaviour {
 public:
  VellText* descText = nullptr;
  VellText* confirmText = nullptr;

  // `closed` runs once, when the player closes the notice.
  void Initialize(std::string_view desc, std::function<void()> closed = {});
  void Close();

 private:
  std::function<void()> closed;
};

// What the two windows with a title share.
class IntroTitledPop : public FadeBehaviour {
 public:
  VellText* titleText = nullptr;
  VellText* descText = nullptr;
  VellText* confirmText = nullptr;

 protected:
  void Prepare(std::string_view title, std::string_view desc);
};

// The server is under maintenance. Its button quits the application.
class IntroServerPop : public IntroTitledPop {
 public:
  void Initialize(std::string_view desc);
  void Close();
};

// This version is too old. Its button opens the store page, and the window stays.
class IntroUpdatePop : public IntroTitledPop {
 public:
  void Initialize();
  void Close();
};

}  // namespace pluvenna
