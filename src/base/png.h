// PNG files as strings of bytes. Safe to use from any thread.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/bitmap.h"

namespace pluvenna {

enum class PngChannels { Rgb, Rgba };

// Throws std::runtime_error for an empty bitmap.
std::string EncodePng(const Bitmap& bitmap, PngChannels channels = PngChannels::Rgb);

// Nothing when the bytes are not a whole PNG, or claim a size that no picture of the game could have.
std::optional<Bitmap> DecodePng(std::string_view bytes);

}  // namespace pluvenna
