// Base of an interface element that shows and hides at once, with no fade.
#pragma once

#include "engine/scene/node.h"

namespace pluvenna {

class UiBehaviour : public Component {
 public:
  virtual void Initialize() {}

  void Show() {
    GetNode().SetActive(true);
    Showing();
  }

  void Hide() {
    GetNode().SetActive(false);
    Hiding();
  }

 protected:
  virtual void Showing() {}
  virtual void Hiding() {}
};

}  // namespace pluvenna
