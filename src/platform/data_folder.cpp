/*
 * Works out the default data folder and claims a folder for this process. The DataFolder
 * constructor creates the folder, checks that it can be written and locks a file in it; the lock
 * lasts until the destructor. Each failure becomes a UserError that tells the player what to do.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

#include "base/files.h"
#include "base/user_error.h"
#include "platform/http.h"

namespace pluvenna {
namespace {

namespace fs = std::filesystem;

fs::path XdgDataHome() {
  // An empty or relative value is passed over, and HOME decides instead.
  if (const char* set = std::getenv("XDG_DATA_HOME"); set && fs::path(set).is_absolute()) return set;
  if (const char* home = std::getenv("HOME"); home && *home) return fs::path(home) / ".local/share";
  throw UserError("Neither XDG_DATA_HOME nor HOME is set: name a data folder with --data-dir.");
}

UserError Unwritable(const fs::path& folder, const std::error_code& error) {
  return UserError(fmt::format("Cannot write to the data folder {} ({}): name another with --data-dir.",
                               folder.string(), error.message()));
}

// Reads errno, so it must be called right after the call that failed, before another one can
// change it.
std::error_code LastError() { return {errno, std::generic_category()}; }

}  // namespace

fs::path DefaultDataFolder(std::string_view serverUrl) {
  while (serverUrl.ends_with('/')) serverUrl.remove_suffix(1);
  // Encoding makes the address a single folder name: "x:1/" loses its slash above and gives
  // "pluvenna-x%3A1".
  return XdgDataHome() / (serverUrl.empty() ? "pluvenna" : "pluvenna-" + PercentEncode(serverUrl));
}

DataFolder::DataFolder(const fs::path& folder) : path(folder) {
  if (const std::error_code error = CreatePrivateFolder(path)) throw Unwritable(path, error);
  if (access(path.c_str(), W_OK) != 0) throw Unwritable(path, LastError());

  // The kernel drops the lock with its process, so a killed game leaves nothing to clean up.
  lockFile = open((path / "lock").c_str(), O_RDWR | O_CREAT | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (lockFile < 0) throw Unwritable(path, LastError());
  if (flock(lockFile, LOCK_EX | LOCK_NB) != 0) {
    // The destructor does not run when the constructor throws, so the file is closed here.
    close(lockFile);
    throw UserError(fmt::format(
        "Another Pluvenna is using the data folder {}: close it, or name another with --data-dir.",
        path.string()));
  }
}

// Closing the file releases the lock. O_CLOEXEC keeps programs started by the game from inheriting
// the file and holding the lock longer.
DataFolder::~DataFolder() { close(lockFile); }

}  // namespace pluvenna
