/*
 * Checks that WriteFileAtomically makes missing folders and replaces the whole content, and that
 * ReadFile gives nothing for a missing file or a folder.
 */
#include "base/files.h"

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace pluvenna {
namespace {

TEST(Files, AreReplacedWholeAndLeaveNoDraftBehind) {
  const TempFolder folder;
  const std::filesystem::path file = folder.Path() / "new/picture";
  const std::string bytes(100'000, '\0');
  EXPECT_FALSE(ReadFile(file));

  WriteFileAtomically(file, "old");
  WriteFileAtomically(file, bytes);
  EXPECT_EQ(ReadFile(file), bytes);

  EXPECT_THROW(WriteFileAtomically(file.parent_path(), "a folder is in the way"), std::system_error);
  EXPECT_FALSE(ReadFile(file.parent_path()));
  // The folder `new` and the file in it. A draft left by any write, even the failed one, would add
  // to them.
  EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(folder.Path()), {}), 2);
}

}  // namespace
}  // namespace pluvenna
