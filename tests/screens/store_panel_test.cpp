/*
 * Puts one package row of the store through a table of kinds and purchase records and checks
 * whether it stays on sale. Each case writes the tables and the account directly, then refreshes
 * the panel.
 */
#include <gtest/gtest.h>

#include <optional>

#include "data/string_data.h"
#include "player/island_test.h"
#include "screens/store/store_rows.h"
#include "screens/store/store_ui.h"
#include "shell/vell_text.h"

namespace pluvenna {
namespace {

class StorePanel : public IslandTest {
 protected:
  StorePanel() { player.Play("tap node storeButton\nwait 1"); }

  StoreUi& store = *Hub().mStoreUi;
};

TEST_F(StorePanel, APackageIsSoldOutOnlyAsItsKindAndItsRecordSay) {
  const DateTime now = Member().serverTime;
  // For a subscription buyTime acts as an end: equal to the server time it is on sale again, one
  // second later it is still sold out, and with buy false the time does not count. PAYMENT stays
  // on sale even with a record that would block a subscription.
  const struct {
    STORE_TYPE type;
    std::optional<PackageBuyData> record;
    bool onSale;
  } cases[] = {
      {STORE_TYPE::JUST_ONE, std::nullopt, true},
      {STORE_TYPE::JUST_ONE, PackageBuyData{.buy = false}, true},
      {STORE_TYPE::JUST_ONE, PackageBuyData{.buy = true}, false},
      {STORE_TYPE::SUBSCRIBE, std::nullopt, true},
      {STORE_TYPE::SUBSCRIBE, PackageBuyData{.buy = true, .buyTime = now}, true},
      {STORE_TYPE::SUBSCRIBE, PackageBuyData{.buy = true, .buyTime = now.AddSeconds(1)}, false},
      {STORE_TYPE::SUBSCRIBE, PackageBuyData{.buy = false, .buyTime = now.AddSeconds(1)}, true},
      {STORE_TYPE::PAYMENT, PackageBuyData{.buy = true, .buyTime = now.AddSeconds(1)}, true},
  };
  const StorePackageList& row = *store.mPackageList[0];
  for (const auto& [type, record, onSale] : cases) {
    SCOPED_TRACE(testing::Message() << static_cast<int>(type) << " " << record.has_value());
    Balance().mPackageBalanceData.data[0].type = type;
    // Without this, the record of the case before would stay and the nullopt cases would test
    // nothing.
    Account().packageBuy.erase("0");
    if (record) Account().packageBuy["0"] = *record;
    store.Refresh();
    EXPECT_EQ(row.poss, onSale);
    EXPECT_EQ(row.buttonValue->GetText() == StringData::BUY_COMPLETE, !onSale);
  }
}

}  // namespace
}  // namespace pluvenna
