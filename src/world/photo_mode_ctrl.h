// The panel of photo mode, with the shutter.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class PhotoModeCtrl : public Component {
 public:
  bool isShow = false;
};

}  // namespace pluvenna
