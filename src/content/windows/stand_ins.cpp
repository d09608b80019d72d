/*
 * Builds two full-screen layers on one canvas of their own: a pretend ad and a pretend purchase
 * sheet. Each builder adds a component, makes a hidden group for it, and hands it the nodes whose
 * content changes later. The buttons call back into the same component, which has to do the
 * showing and hiding, since nothing here does either.
 */
#include "content/windows/stand_ins.h"

#include "content/ui/windows.h"
#include "data/string_data.h"
#include "services/ad_card_ui.h"
#include "services/store_sheet_ui.h"

namespace pluvenna {
namespace {

constexpr int kSortOrder = 1000;

// Nothing on it is animated, since the game's time stands still behind an ad.
void BuildAdCard(Node& canvas) {
  AdCardUi& ad = canvas.Add<AdCardUi>();
  // The component sits on the canvas and not on this group, so hiding the card does not deactivate
  // the component that has to show it again.
  ad.card = Group(canvas, "adCard").Filling().Hidden();
  Backdrop(*ad.card, style::kDim.WithAlpha(0.92f));
  Node& card = Card(*ad.card).Sized({900, 1080});
  Title(card, "광고", style::kViolet);

  Node& screen = Plate(card, style::Pale(style::kViolet), 40).Wide(56).High(480).AtTop(116);
  Icon(screen, "rays", 470);
  Icon(screen, "ad", 280);
  Icon(screen, "slime", 150).AtBottomLeft(70, 30).Tilted(8);
  Icon(screen, "heart", 96).AtTopRight(110, 70).Tilted(-14);
  Label(card, style::kDetail, "실제 광고가 아닌 체험용 화면이에요.\n끝까지 기다리면 보상을 받아요.")
      .Wide(56)
      .High(110)
      .AtTop(620);

  const BarWidget bar = ProgressBar(card, style::kViolet).Wide(70).High(76).AtBottom(236);
  ad.progress = bar.fill;
  ad.status = bar.text;
  // Starts without a caption and in the colour of an off button. The component gets both the face
  // and the caption, so it can change them as the ad goes on.
  const ButtonWidget close = PillButton(card, "adCloseButton", "", style::kOff)
                                 .Sized({460, 132})
                                 .AtBottom(60)
                                 .OnClick(ad, &AdCardUi::Close);
  ad.buttonFace = close.face;
  ad.buttonText = close.caption;
}

void BuildStoreSheet(Node& canvas) {
  StoreSheetUi& store = canvas.Add<StoreSheetUi>();
  store.sheet = Group(canvas, "storeSheet").Filling().Hidden();
  Node& card = DialogCard(*store.sheet, {900, 700});
  Title(card, "체험용 결제", style::kSun);

  // Icon, title and price differ from product to product, so they are built empty and reached
  // through these pointers.
  store.icon = IconPlate(card, {}, 200, style::kSky).AtTopLeft(80, 126);
  store.title = Label(card, style::kHeading.Sized(50).Left()).Wide(316, 50).High(70).AtTop(150);
  store.price =
      Label(card, style::kHeading.Left().Colored(style::kSoftInk)).Wide(316, 50).High(60).AtTop(234);
  Label(Well(card).Wide(70).High(110).AtBottom(222), style::kDetail, "실제 요금은 청구되지 않아요.")
      .Filling(16);

  PillButton(card, "sheetCancelButton", StringData::CANCLE, style::kOff)
      .AtBottomLeft(76, 60)
      .OnClick(store, &StoreSheetUi::Cancel);
  PillButton(card, "sheetBuyButton", StringData::BUY, style::kGreen)
      .AtBottomRight(76, 60)
      .OnClick(store, &StoreSheetUi::Accept);
}

}  // namespace

void BuildStandIns(Node& holder) {
  Node& canvas = AddCanvas(holder, "StandIns", kSortOrder);
  BuildStoreSheet(canvas);
  BuildAdCard(canvas);
}

}  // namespace pluvenna
