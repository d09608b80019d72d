// The button that shows while the camera follows a paper item, and opens that item's window.
#pragma once

#include "engine/scene/node.h"

namespace pluvenna {

class Image;
class VellText;

class PaperButtonCtrl : public Component {
 public:
  Image* icon = nullptr;
  VellText* title = nullptr;
  // The row of the paper table.
  int mIndex = 0;

  void Initialize(int index);
  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
  void Click();
};

}  // namespace pluvenna
