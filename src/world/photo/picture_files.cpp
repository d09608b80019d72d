/*
 * Turns a picture's name into its two addresses, which share the folder name and the file name: a
 * path under the data folder, and a slash-joined key in cloud storage.
 */
#include "world/photo/picture_files.h"

#include <system_error>

#include "base/files.h"
#include "base/log.h"
#include "services/fire_base_info.h"

namespace pluvenna {
namespace {

std::filesystem::path LocalPathOf(const PictureName& name) {
  return FireBaseInfo::dataPath() / FireBaseInfo::nativeFolder / name.ToString();
}

}  // namespace

std::string CloudPathOf(const PictureName& name) {
  return fmt::format("{}/{}", FireBaseInfo::nativeFolder, name.ToString());
}

std::optional<std::string> ReadLocalPicture(const PictureName& name) { return ReadFile(LocalPathOf(name)); }

// Only a std::system_error is caught here; any other exception reaches the caller.
void StoreLocalPicture(const PictureName& name, std::string_view png, std::string_view logPrefix) {
  try {
    WriteFileAtomically(LocalPathOf(name), png);
  } catch (const std::system_error& error) {
    LogWarning("{}{}", logPrefix, error.what());
  }
}

}  // namespace pluvenna
