// Where a photo-book picture is kept: in the data folder, and in cloud storage.
// Only a PictureName reaches a path, so no text from the server can lead out of the picture folder.
#pragma once

#include <glm/vec2.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "protocol/picture_name.h"

namespace pluvenna {

// In pixels.
inline constexpr glm::ivec2 kPictureSize{740, 434};

// The most that one download from cloud storage may bring.
inline constexpr std::size_t kMaxDownloadBytes = 200 << 20;

std::string CloudPathOf(const PictureName& name);

std::optional<std::string> ReadLocalPicture(const PictureName& name);

// A kill leaves no half picture. A failure is only logged, after `logPrefix`: the picture can be downloaded
// again.
void StoreLocalPicture(const PictureName& name, std::string_view png, std::string_view logPrefix = {});

}  // namespace pluvenna
