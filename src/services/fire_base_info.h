// Where the photo-book pictures are kept: in a folder of one name, both in cloud storage and on the device.
#pragma once

#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "protocol/picture_name.h"
#include "protocol/server_data.h"

namespace pluvenna::FireBaseInfo {

inline constexpr std::string_view nativeFolder = kPictureFolder;

// The bucket is the game server's, so it follows the server's address.
inline std::string storageUrl() { return ServerData::Locate(ServerData::STORAGE); }

inline const std::filesystem::path& dataPath() { return Platform::Instance->dataFolder.Path(); }

}  // namespace pluvenna::FireBaseInfo
