/*
 * Checks that shuffling yields each order without losing entries, and that a table survives being
 * split into lists of keys and values and built again.
 */
#include <gmock/gmock.h>

#include <set>

#include "data/serialization.h"
#include "data/shuffle.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;
using testing::Pair;
using testing::UnorderedElementsAre;

TEST(Shuffle, ReachesEveryOrderAndLosesNothing) {
  // The fixed seed makes every run draw the same orders.
  SharedRandom() = Random(1);
  const Table<int> table{{"a", 1}, {"b", 2}, {"c", 3}};
  std::set<std::string> tableOrders, arrayOrders;
  // Three entries have six orders. The chance that 200 even draws miss a given one is about 1 in
  // 10^15.
  for (int round = 0; round < 200; ++round) {
    const Table<int> shuffled = DictionaryExtensions::Shuffle(table);
    ASSERT_THAT(shuffled, UnorderedElementsAre(Pair("a", 1), Pair("b", 2), Pair("c", 3)));
    std::string keys;
    for (const auto& entry : shuffled) keys += entry.first;
    tableOrders.insert(keys);

    std::string letters = "abc";
    arrayOrders.insert(SlimeUtility::ShuffleArray(letters));
  }
  EXPECT_THAT(tableOrders, ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
  EXPECT_EQ(arrayOrders, tableOrders);
}

TEST(Serialization, RebuildsItsTableFromThePairsItHas) {
  Serialization<int, char> lists(Table<char, int>{{7, 'x'}, {3, 'y'}, {5, 'z'}});
  lists.OnBeforeSerialize();
  // Leaves three keys and two values. The key 5 has no partner and is dropped, and the others keep
  // their order.
  lists.values.pop_back();
  lists.OnAfterDeserialize();
  EXPECT_THAT(lists.ToDictionary(), ElementsAre(Pair(7, 'x'), Pair(3, 'y')));

  // A repeated key throws instead of overwriting the earlier entry.
  lists.keys[1] = 7;
  EXPECT_THROW(lists.OnAfterDeserialize(), std::invalid_argument);
}

}  // namespace
}  // namespace pluvenna
