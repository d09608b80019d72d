/*
 * Opens a confirmation window for one balance record, fills in its offer and sends a single
 * purchase. Open stores the record and clears the press flag before Show, because Showing draws
 * from that record through Refresh. Click then hands Buy the callback that hides the window.
 */
#include "screens/menu/purchase_pop.h"

#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/image_manager.h"
#include "screens/menu/price.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"

namespace pluvenna {

void PurchasePop::Initialize(int recordIndex) {
  index = recordIndex;
  click = false;
}

void PurchasePop::Open(int recordIndex) {
  PlayUiButtonSound();
  Initialize(recordIndex);
  Show();
}

void PurchasePop::Click() {
  if (click) return;
  // Stays set after the answer, so a second press while the window closes buys nothing; the next
  // Open clears it.
  click = true;
  Buy([this] { Hide(); });
}

void PurchasePop::ShowName(std::string_view name, const std::string& picture) {
  title->SetText(name);
  icon->sprite = picture;
}

void PurchasePop::ShowPurchase(const Price& price, std::string_view effect, int value) {
  MultiFormat(desc, effect, value);
  ShowOffer(price, true);
}

void PurchasePop::ShowLevelUp(const Price& price, std::string_view effect, int valueNow, int valueNext) {
  MultiFormat(preDesc, effect, valueNow);
  MultiFormat(nextDesc, effect, valueNext);
  ShowOffer(price, false);
}

void PurchasePop::ShowOffer(const Price& price, bool first) {
  buyObj->SetActive(first);
  preNextObj->SetActive(!first);
  goodsTitle->SetText(first ? StringData::BUY : StringData::LEVELUP);
  button->sprite = first ? ImageManager::Instance->pupleButton : ImageManager::Instance->greenButton;
  price.Show(*goodsIcon, *goodsValue);
}

}  // namespace pluvenna
