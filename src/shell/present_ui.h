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

  void Show() { GetNode().SetActive(isShow = true); }
  void Hide() { GetNode().SetActive(isShow = false); }
};

}  // namespace pluvenna
