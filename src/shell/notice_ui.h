// A short message that shows by itself and goes away by itself.
#pragma once

#include <string_view>

#include "engine/scene/component.h"

namespace pluvenna {

class VellText;

class NoticeUi : public Component {
 public:
  VellText* desc = nullptr;

  // A second message replaces the first and gets its full time.
  void Show(std::string_view text);
  void Hide();

 private:
  Task routine;
};

}  // namespace pluvenna
