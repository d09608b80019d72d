// What an action sends as its form field "requestData", each written with its own type name as the hint key.
// The third such body, a new photo, is a CollectionData under DATA::SECURITY.
#pragma once

#include <string>

#include "base/json_record.h"
#include "base/table.h"

namespace pluvenna {

// A claim of every achievement level that has been reached. Both tables hold every row.
struct SecurityAchieveData {
  // How many levels are claimed.
  Table<int> achieve;
  // The reward of one level.
  Table<int> cash;

  JSON_RECORD("SecurityAchieveData", achieve, cash)
};

// The report of a purchase.
struct SecurityStoreData {
  std::string productId;
  std::string receipt;
  std::string signature;

  JSON_RECORD("SecurityStoreData", productId, receipt, signature)
};

}  // namespace pluvenna
