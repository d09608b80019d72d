// The finish that list icons rendered from models share with the drawn ones.
#pragma once

#include "base/bitmap.h"

namespace pluvenna {

// Without an outline a pale model would melt into a cream card. It is a darker shade of what it borders.
Bitmap Outlined(const Bitmap& picture);

}  // namespace pluvenna
