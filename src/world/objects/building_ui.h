// A label that floats over a ride and can show its cooldown.
#pragma once

#include "engine/scene/node.h"

namespace pluvenna {

class Image;
class RectTransform;
class VellText;

class BuildingUi : public Component {
 public:
  int mIndex = 0;
  int mBuildIndex = 0;
  bool isShow = false;
  Node* target = nullptr;
  RectTransform* rect = nullptr;
  Node* cooltimeObj = nullptr;
  Image* coolCircle = nullptr;
  VellText* coolTimer = nullptr;

  void Initialize(int index, int buildIndex) {
    mIndex = index;
    mBuildIndex = buildIndex;
    GetNode().SetActive(false);
  }

  void Show() {
    GetNode().SetActive(true);
    cooltimeObj->SetActive(false);
  }

  void Hide() {
    isShow = false;
    GetNode().SetActive(false);
  }
};

}  // namespace pluvenna
