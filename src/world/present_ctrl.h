// A present that waits on the island.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class PresentCtrl : public Component {};

}  // namespace pluvenna
