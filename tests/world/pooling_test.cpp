/*
 * Checks how the pool fills, hands out and takes back copies, on a bare engine without the game.
 * The prefab numbers its copies as they are made, so a tag tells which copy came out and `made`
 * whether the pool had to grow. Copies go back either by pool name or, for those fetched by
 * template name, simply by becoming inactive.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

class Pooling : public testing::Test {
 protected:
  void SetUp() override {
    const Prefab counted = [this](Node& copy) {
      // The offset is there to be lost: a copy handed out must sit exactly on its list.
      copy.SetLocalPosition({1, 2, 3}).tag = std::to_string(made++);
    };
    pools.UI.push_back({"row", counted, 2, "RowTemplate"});
    pools.OBJECT.push_back({"thing", [](Node&) {}});
    // The pools are filled in this step, so they have to be described before it.
    engine.Step(0.1f);
  }

  Engine engine;
  PoolingManager& pools = engine.Scene().AddChild("pools").Add<PoolingManager>();
  Node& list = engine.Scene().AddChild("list", {5, 0, 0});
  int made = 0;
};

TEST_F(Pooling, HandsOutItsCopiesInOrderAndGrowsOnlyWhenItMay) {
  // Two rows, and ten things from the default count.
  EXPECT_EQ(pools.GetNode().Children().size(), 12u);
  for (const char* expected : {"0", "1", "2"}) {
    const Node& row = *pools.InstantiateList("row", 2, list);
    EXPECT_EQ(row.tag, expected);
    EXPECT_TRUE(row.ActiveInHierarchy());
    EXPECT_EQ(row.Position(), list.Position());
    EXPECT_EQ(row.LocalScale(), Vec3(2));
  }
  // All three rows are out, so none is left to give. "Thing" fails on its capital letter, as
  // copies of "thing" are free.
  pools.poolExpand = false;
  EXPECT_EQ(pools.Instantiate("row", list), nullptr);
  EXPECT_EQ(pools.Instantiate("Thing", list), nullptr);
}

TEST_F(Pooling, ACopyGivenBackTwiceIsStillHandedOutOnce) {
  Node& row = *pools.Instantiate("row", list);
  pools.Instantiate("row", list);
  // An unknown pool name must leave the copy in use.
  pools.Destroy(row, "rwo");
  EXPECT_TRUE(row.ActiveSelf());
  pools.Destroy(row, "row");
  pools.Destroy(row, "row");
  EXPECT_EQ(pools.Instantiate("row", list), &row);
  EXPECT_NE(pools.Instantiate("row", list), &row);
}

TEST_F(Pooling, ByTemplateNameACopyIsFreeAgainOnceItIsInactive) {
  Node& first = *pools.InstantiateAPS("RowTemplate");
  pools.InstantiateAPS("RowTemplate");
  // Both first copies are still active, so this makes a third.
  const Node* grown = pools.InstantiateAPS("RowTemplate", {7, 0, 0}, kNoRotation, &list);
  EXPECT_EQ(grown->Position(), Vec3(7, 0, 0));
  PoolingManager::DestroyAPS(first);
  EXPECT_EQ(pools.InstantiateAPS("RowTemplate"), &first);
  EXPECT_EQ(made, 3);
}

}  // namespace
}  // namespace pluvenna
