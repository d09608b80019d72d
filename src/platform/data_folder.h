// The folder that holds one player's game, locked for as long as this object lives. Owned by Platform.
#pragma once

#include <filesystem>
#include <string_view>

namespace pluvenna {

// The folder under the XDG data folder. Each server address has its own, so that switching servers never
// overwrites a game; the empty address is the embedded server's.
std::filesystem::path DefaultDataFolder(std::string_view serverUrl = "");

class DataFolder {
 public:
  // Creates the folder, readable by its owner only. Throws a UserError when it cannot be written or a
  // running game is using it.
  explicit DataFolder(const std::filesystem::path& folder);
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& Path() const { return path; }

 private:
  std::filesystem::path path;
  int lockFile = -1;
};

}  // namespace pluvenna
