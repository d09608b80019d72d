/*
 * Mirrors the state of the platform's purchases on a sheet with icon, title and price. Awake
 * subscribes Refresh to `sheetChanged`, and Refresh reads which product is on offer. The buttons
 * only pass the answer to purchases and do not touch the sheet themselves.
 */
#include "services/store_sheet_ui.h"

#include "data/balance_tables.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "platform/platform.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"

namespace pluvenna {
namespace {

struct Listing {
  std::string icon;
  std::string title;
  int price = 0;
};

// A product that the game's tables do not list goes by its identifier.
Listing ListingOf(const std::string& productId) {
  // Store rows are searched before packages, so a store row wins if both tables hold the same
  // identifier.
  const BalanceTables& tables = ShippedBalanceTables();
  for (const StoreInfoData& row : tables.mStoreBalanceData.data) {
    if (row.id == productId) return {row.Icon, Format(row.koName, row.value), row.money};
  }
  for (const PackageInfoData& package : tables.mPackageBalanceData.data) {
    if (package.id == productId) return {package.Icon, package.koName, package.koMoney};
  }
  // The price is left at 0 here, so the sheet shows "0원".
  return {tables.mPackageBalanceData.Icon, productId};
}

}  // namespace

void StoreSheetUi::Awake() {
  Platform::Instance->purchases.sheetChanged.Subscribe(*this, &StoreSheetUi::Refresh);
}

void StoreSheetUi::Refresh() {
  const std::optional<std::string>& productId = Platform::Instance->purchases.SheetProduct();
  sheet->SetActive(productId.has_value());
  // Without a product the sheet is already hidden, and its old texts may stay.
  if (!productId) return;
  const Listing listing = ListingOf(*productId);
  icon->sprite = Sprite(listing.icon);
  title->SetText(listing.title);
  SingleFormat(price, "{0:#,##0}원", listing.price);
}

void StoreSheetUi::Accept() {
  PlayPurchaseSound();
  Platform::Instance->purchases.AcceptSheet();
}

void StoreSheetUi::Cancel() {
  PlayUiButtonSound();
  Platform::Instance->purchases.CancelSheet();
}

}  // namespace pluvenna
