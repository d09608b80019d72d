/*
 * Checks that loading the balance data gives the activity spots in their expected order, and that
 * a shortened amount is spelled out into its full digits. The first test needs a live engine scene
 * to host the component, while the second drives a bare object.
 */
#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "holders/data_manager.h"
#include "holders/design_tools.h"

namespace pluvenna {
namespace {

TEST(DataManager, ListsTheSixteenSpotsByBackground) {
  Engine engine;
  engine.Scene().Add<DataManager>();
  ASSERT_TRUE(DataManager::Instance && DataManager::Instance->initialized);

  std::string spots;
  for (const auto& [level, list] : DataManager::Instance->mAdminActivityData) {
    for (const AdminActivityData& spot : list) spots += KeyOf(spot.index) + KeyOf(spot.subIndex) + " ";
  }
  EXPECT_EQ(spots, "00 01 10 20 21 30 40 41 42 50 51 60 70 80 81 90 ");
}

TEST(ValueChanger, SpellsAmountsOut) {
  ValueChanger changer;
  // Each letter step adds three zeros, and letters carry on like spreadsheet columns: AB is step
  // 26 + 2 = 28, hence 84 zeros.
  const std::pair<const char*, std::string> cases[] = {
      {"1.500A", "1500d"}, {"1.000AB", "1" + std::string(84, '0') + "d"}, {"1.500B", "1500000d"}};
  for (const auto& [amount, digits] : cases) {
    changer.first = amount;
    changer.Setting();
    EXPECT_EQ(changer.resultText, digits);
  }

  // A failed call leaves the last case's result in place.
  changer.first = "A";
  EXPECT_THROW(changer.Setting(), std::invalid_argument);
  EXPECT_EQ(changer.resultText, "1500000d");
}

}  // namespace
}  // namespace pluvenna
