/*
 * Checks that a PictureName survives being written and parsed, and that names of another form are
 * refused.
 */
#include "protocol/picture_name.h"

#include <gtest/gtest.h>

namespace pluvenna {
namespace {

TEST(PictureNameTest, ReadsWhatItWrites) {
  const std::string text = PictureName{DateTime(2024, 1, 31, 23, 59, 59), "1234", 3, 2}.ToString();
  EXPECT_EQ(text, "cl_20240131_235959_1234_3_2.png");
  const std::optional<PictureName> name = PictureName::Parse(text);
  // Stops the test here if parsing failed, before the empty optional is read.
  ASSERT_TRUE(name);
  EXPECT_EQ(name->memberIdx, "1234");
  EXPECT_EQ(name->slimeIndex, 3);
  EXPECT_EQ(name->slot, 2);
}

// The names stray by path parts, extension, a month 13, a leading zero, a negative index or a
// missing number.
TEST(PictureNameTest, RefusesEveryOtherName) {
  for (const char* name :
       {"", "test.png", "../cl_20240131_235959_1_3_2.png", "cl_20240131_235959_1_3_2.png/..",
        "cl_20240131_235959_../1_3_2.png", "cl_20240131_235959_1_3_2.jpg", "cl_20241331_235959_1_3_2.png",
        "cl_20240131_235959_01_3_2.png", "cl_20240131_235959_1_-3_2.png", "cl_20240131_235959_1_3.png"}) {
    EXPECT_FALSE(PictureName::Parse(name)) << name;
  }
}

}  // namespace
}  // namespace pluvenna
