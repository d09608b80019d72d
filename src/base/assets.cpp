/*
 * Resolves asset names against one root folder, and reports whatever cannot be read with one
 * shared error.
 */
#include "base/assets.h"

#include <fmt/format.h>
#include <unistd.h>

#include "base/files.h"
#include "base/user_error.h"

namespace pluvenna {
namespace {

std::filesystem::path FindAssetRoot() {
  const std::filesystem::path programFolder = std::filesystem::read_symlink("/proc/self/exe").parent_path();
  const std::filesystem::path installed = programFolder.parent_path() / "share/pluvenna/assets";
  const std::filesystem::path beside = programFolder / "assets";
  // The folder beside the program wins whenever it exists, and is also the answer when neither
  // does. Otherwise a program in /usr/bin reads /usr/share/pluvenna/assets.
  return !exists(beside) && exists(installed) ? installed : beside;
}

UserError Unreadable(const std::filesystem::path& path) {
  return UserError(fmt::format("Cannot read {}: reinstall the game's assets.", path.string()));
}

}  // namespace

std::filesystem::path AssetPath(const std::filesystem::path& relative) {
  // Looked up on the first call and kept for the rest of the run.
  static const std::filesystem::path root = FindAssetRoot();
  return root / relative;
}

std::string ReadAsset(const std::filesystem::path& relative) {
  const std::filesystem::path path = AssetPath(relative);
  std::optional<std::string> bytes = ReadFile(path);
  if (!bytes) throw Unreadable(path);
  return std::move(*bytes);
}

void RequireAssets() {
  for (const char* asset : {PLUVENNA_ASSETS}) {
    // Asks for read permission without opening the file.
    if (access(AssetPath(asset).c_str(), R_OK) != 0) throw Unreadable(AssetPath(asset));
  }
}

}  // namespace pluvenna
