// The name of a photo-book picture, such as "cl_20240131_235959_1234_3_2.png". Names come from the other side
// of the wire and end up in paths, so client and server accept no name that Parse refuses.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/date_time.h"

namespace pluvenna {

// The folder of the pictures, both in cloud storage and in the data folder.
inline constexpr std::string_view kPictureFolder = "collectionData";

// The one other object that the storage keeps for a member, and only on a server started with --dev.
inline constexpr std::string_view kStorageTestFile = "test/test.png";

struct PictureName {
  DateTime time;
  std::string memberIdx;
  int slimeIndex = 0;
  int slot = 0;

  static std::optional<PictureName> Parse(std::string_view name);
  std::string ToString() const;
};

}  // namespace pluvenna
