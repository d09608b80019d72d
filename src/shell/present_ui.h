// The icon that floats over a present. It comes from the pool, and InGameCanvas places it.
#pragma once

#include <string>

#include "engine/scene/node.h"

namespace pluvenna {

class Image;
class RectTransform;

class PresentUi : public Component {
 public:
  int index = 0;
  std::string strIndex;
  bool isShow = false;
  RectTransform* rect = nullptr;
  Image* icon = nullptr;

  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

 private:
  void SetShown(bool shown) {
    isShow = shown;
    GetNode().SetActive(shown);
  }
};

}  // namespace pluvenna
