// Buys the store's products. One lives for the whole run of the application.
#pragma once

#include "engine/scene/single.h"

namespace pluvenna {

class IAPManager : public Component, public Single<IAPManager> {
 public:
  void Initialize();
};

}  // namespace pluvenna
