/*
 * Builds the store window with its two tabs, and registers the builders of the rows that go into
 * them. The window is built once, here. A row comes from a pool, which calls BuildCashRow or
 * BuildPackageRow: each adds the row's component to the node and hands it the texts, images and
 * faces that vary with the product. The pools must exist before BuildStoreWindow runs.
 */
#include "content/windows/store_window.h"

#include "content/ui/tabs.h"
#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "screens/store/store_rows.h"
#include "screens/store/store_ui.h"
#include "shell/badge_manager.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

constexpr Color kSaleInk = Color::Hex(0xF0477A);

// A price followed by its currency.
void AddPrice(Node& content, VellText*& amount, VellText*& currency) {
  // Both texts go back through the reference parameters. The amount is left empty for the row to
  // fill, while the currency starts with a text.
  const auto strip = Strip(content, 4).Filling();
  amount = FittedLabel(strip, style::kCaption, 230);
  currency = FittedLabel(strip, style::kSmallCaption, 80, "원");
}

// One button carries three faces: a price, an ad and a wait with a clock. The row gets the node of
// each face as well as its texts, so it can show the face that suits its state and hide the
// others.
void AddCashButton(Node& node, StoreList& row) {
  const ButtonWidget button = FaceButton(node, "buyButton", style::kYellow)
                                  .Sized({250, 132})
                                  .AtRight(18, 3)
                                  .OnClick(row, &StoreList::Click);
  row.buttonObj = button;
  row.button = button.face;

  row.normalButtonObj = Group(*button.content, "priceFace").Filling();
  // Thrown away after the call: a cash row has no handle on the currency, which keeps the text
  // from AddPrice. A package row does keep its own, in buttonMoneyValue.
  VellText* moneyValue = nullptr;
  AddPrice(*row.normalButtonObj, row.normalValue, moneyValue);

  const ButtonFace ad = StateFace(*button.content, "ad");
  row.adsObj = ad.obj;
  row.adsText = ad.caption;

  const ButtonFace wait = AmountFace(*button.content, "clock");
  row.cooltimeObj = wait.obj;
  row.coolTimeText = wait.caption;
  row.coolTimeValue = wait.value;
}

void BuildCashRow(Node& node) {
  // The margins keep the texts clear of their neighbours: the icon ends at 18 + 136 = 154 from the
  // left, and the button reaches 18 + 250 = 268 from the right. Change them together with those
  // sizes.
  constexpr float kTextLeft = 172, kTextRight = 276;
  StoreList& row = node.Add<StoreList>();
  RowCard(node, 172);
  row.icon = IconPlate(node, {}, 136, style::kSky).AtLeft(18, 3);

  const auto heading = Strip(node, 18, 0).Wide(kTextLeft, kTextRight).High(52).Centered({0, 28});
  const LabelWidget title = FittedLabel(heading, style::kHeading.Sized(34), 210);
  row.title = title;
  // As a child of the title, the line follows the title's width, and the negative margin lets it
  // stick out by 4 at each end.
  row.saleLine = Plate(title, kSaleInk.WithAlpha(0.85f), 2).Wide(-4).High(4).Tilted(4);
  const LabelWidget sale = FittedLabel(heading, style::kHeading.Sized(38).Colored(kSaleInk), 250);
  // The same label is kept twice, as the node to show or hide and as the text to write.
  row.saleTextObj = sale;
  row.saleText = sale;
  row.desc =
      Label(node, style::kDetail.Left().OneLine()).Wide(kTextLeft, kTextRight).High(44).Centered({0, -24});
  AddCashButton(node, row);
}

void BuildPackageRow(Node& node) {
  // Just past the picture, which ends at 8 + 350 = 358.
  constexpr float kTextLeft = 360;
  StorePackageList& row = node.Add<StorePackageList>();
  row.bg = RowCard(node, 420);

  const GroupWidget picture = Group(node, "picture").Sized({350, 350}).AtLeft(8, -8);
  const ImageWidget rays = Icon(picture, {}, 350);
  Spin(rays, 30);
  row.coverBg = rays;
  const ImageWidget icon = Icon(picture, {}, 240);
  Bob(icon, 6, 2.4f);
  row.mainIcon = icon;
  row.mainIconRect = icon;

  const ImageWidget ribbon = Ribbon(node, style::kRose, row.ribbonTitle).Sized({216, 60}).AtTopLeft(-4, 26);
  row.ribbon = ribbon;
  row.ribbonBg = ribbon;

  row.title = Label(node, style::kHeading.Sized(52).Left()).Wide(kTextLeft, 30).High(64).AtTop(40);
  row.desc = Label(node, style::kBody.Sized(38).Left()).Wide(kTextLeft, 30).High(120).AtTop(116);

  const ButtonWidget button = FaceButton(node, "buyButton", style::kYellow)
                                  .Sized({310, 124})
                                  .AtBottomRight(28, 34)
                                  .OnClick(row, &StorePackageList::Click);
  row.buttonImage = button.face;
  AddPrice(*button.content, row.buttonValue, row.buttonMoneyValue);
  // The row gives it its colour.
  row.buttonDesc = Label(node, style::kLight.Left()).Sized({200, 44}).AtBottomLeft(kTextLeft, 80);
}

}  // namespace

void BuildStoreWindow(Node& root, GameManager& game, const Hud& hud) {
  auto [store, card] = LargeDialog<StoreUi>(hud.windows, "storeUi");
  game.mStoreUi = &store;
  store.titleText = Title(card, "", style::kSky);
  // One index numbers the tab, its badge and its list of rows, so the three arrays must keep the
  // same order.
  for (const int index : {StoreUi::kPackageTab, StoreUi::kCashTab}) {
    const TabWidget tab =
        AddTab(card, store.tabs, index, index == StoreUi::kCashTab ? "cashTab" : "packageTab");
    // The index is copied, because the loop variable is gone by the time of a click. The window is
    // captured by reference and has to outlive its button.
    tab.button.OnClick(store, [&store = store, index] { store.TabClick(index); });
    hud.badges.topStoreBadge[index] = tab.badge;
    store.parent[index] = ScrollView(tab.page).Filling().content;
  }
  CloseButton(card).OnClick(store, &StoreUi::Close);

  auto& pools = root.GetInChildren<PoolingManager>()->UILIST;
  // What is registered is the function that builds a row, so no row is made at this point.
  pools.push_back({PoolingData::STORE_LIST, BuildCashRow, 1});
  pools.push_back({PoolingData::STORE_PACKAGE_LIST, BuildPackageRow, 1});
}

}  // namespace pluvenna
