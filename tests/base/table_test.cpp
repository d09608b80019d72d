/*
 * Checks that a table with string keys iterates in insertion order, keeps a reference valid while
 * other entries come and go, and copies its values.
 */
#include "base/table.h"

#include <gmock/gmock.h>

namespace pluvenna {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(Table, KeepsInsertionOrderAndItsReferences) {
  Table<int> table{{"9", 9}, {"1", 1}, {"5", 5}};
  int& kept = table.at("5");
  EXPECT_FALSE(table.Add("9", 0));
  EXPECT_TRUE(table.erase("1"));
  // The erased key comes back as a new entry: it starts from 0, ends at 2 and stands last.
  table["1"] += 2;
  kept = 50;

  EXPECT_THAT(table, ElementsAre(Pair("9", 9), Pair("5", 50), Pair("1", 2)));
  EXPECT_EQ(table.Find("7"), nullptr);
  EXPECT_THROW(table.at("7"), std::out_of_range);
}

TEST(Table, ACopyOwesNothingToItsSource) {
  Table<int> copy;
  {
    Table<int> source{{"a", 1}};
    copy = source;
    source["a"] = 2;
  }
  const Table<int> moved = std::move(copy);
  EXPECT_EQ(moved.at("a"), 1);
}

}  // namespace
}  // namespace pluvenna
