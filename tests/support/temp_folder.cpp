/*
 * Makes a randomly named folder for its owner alone, and removes it without throwing if that
 * fails.
 */
#include "support/temp_folder.h"

#include "base/crypto.h"

namespace pluvenna {

TempFolder::TempFolder() : path(std::filesystem::temp_directory_path() / ("pluvenna-" + RandomId())) {
  create_directory(path);
  permissions(path, std::filesystem::perms::owner_all);
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  remove_all(path, ignored);
}

}  // namespace pluvenna
