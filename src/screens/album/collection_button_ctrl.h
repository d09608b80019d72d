// The camera button over the focused slime, shown while there is a picture to take.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class CollectionButtonCtrl : public Component {
 public:
  // The kind and the slot of the picture.
  int slimeIndex = 0;
  int collectionIndex = 0;

  void Show(int slime, int collection);
  void Hide();
  void Click();
};

}  // namespace pluvenna
