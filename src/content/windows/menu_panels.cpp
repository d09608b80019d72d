/*
 * Fills the bottom menu: it registers builders for the pooled rows, builds the four panels and
 * then three purchase windows, and hands their addresses to the GameManager. The panels lie under
 * hud.menuPanels and the windows under hud.windows, and all of them start hidden. No row is made
 * directly here; a panel keeps the content node of its scroll view as the parent for its list.
 * BuildMenuPanels needs a PoolingManager below the root and a tutorial UI already set in the
 * GameManager, because it writes through both.
 */
#include "content/windows/menu_panels.h"

#include "content/hud/hud.h"
#include "content/ui/windows.h"
#include "content/windows/menu_rows.h"
#include "core/game_manager.h"
#include "screens/menu/background_level_ui.h"
#include "screens/menu/rides_ui.h"
#include "screens/menu/skill_level_list.h"
#include "screens/menu/skill_ui.h"
#include "screens/menu/slime_level_ui.h"
#include "screens/menu/upgrade_level_list.h"
#include "shell/tutorial_ui.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

constexpr float kHeadingHeight = 62;

// A panel whose list leaves `headroom` free above it.
template <class T>
T& ListPanel(const Hud& hud, std::string name, float headroom) {
  T& panel = Panel<T>(hud.menuPanels, std::move(name));
  panel.parent = ScrollView(panel.GetNode()).Filling({.top = headroom}).content;
  return panel;
}

VellText* Heading(Node& panel, Sprite icon) {
  // The strip is 54 high, so 8 stay free before the list, which starts at 62.
  const auto line = Strip(panel, 12).Wide().High(kHeadingHeight - 8).AtTop(0);
  Icon(line, std::move(icon), 52);
  return FittedLabel(line, style::kHeading.Sized(40), 800);
}

void BuildSkillPanel(GameManager& game, const Hud& hud) {
  constexpr float kStripHeight = 150;
  SkillUi& panel = ListPanel<SkillUi>(hud, "skillPanel", kStripHeight + 8);
  panel.buttonParent = Strip(panel.GetNode(), 12).Wide().High(kStripHeight).AtTop(0);

  // Takes the same place as the skill buttons, and being built after their strip it lies in front
  // when it is shown.
  const ImageWidget offline = Inset(panel.GetNode()).Wide().High(kStripHeight - 4).AtTop(0).Hidden();
  Icon(offline, "wifi", 96).AtLeft(40);
  const ButtonWidget retry =
      PillButton(offline, "retryButton", "", style::kYellow).Sized({320, 116}).AtRight(20, -2);
  panel.internetObj = offline;
  // The margins clear the neighbours: the icon ends at 40 + 96 = 136, and the button takes 320 +
  // 20 = 340 from the right.
  panel.internetText = Label(offline, style::kLight.Sized(44).Left()).Filling({.left = 160, .right = 360});
  panel.internetButtonText = retry.caption;
  // OnClick hands the button back, so one line both connects it and gives it to the tutorial.
  game.mTutorialUi->retryButton = retry.OnClick(panel, &SkillUi::InternetReConnect);
  game.mSkillUi = &panel;
}

// T needs Close, Click and the fields filled below. The window has two bodies in the same area,
// buyObj with one text and preNextObj with a pair of texts, and neither is hidden here.
template <class T>
T* BuildPurchaseWindow(const Hud& hud, std::string name, Color tint) {
  constexpr Margins kEffectArea{50, 400, 50, 220};
  constexpr float kSideWidth = 390;
  auto [window, card] = Dialog<T>(hud.windows, {.name = std::move(name), .width = 960, .height = 860});
  window.icon = RadiantIcon(card, "gift", 250, tint).AtTop(120);
  window.title = Title(card, "", tint);
  CloseButton(card).OnClick(window, &T::Close);

  window.buyObj = Well(card).Filling(kEffectArea);
  window.desc = Label(*window.buyObj, style::kBody.Sized(44)).Filling(24);

  Node& change = Group(card, "change").Filling(kEffectArea);
  window.preNextObj = &change;
  window.preDesc =
      Label(Well(change).Tall(0, 0).Sized({kSideWidth, 0}).AtLeft(0), style::kDetail).Filling(12);
  // The area is 960 - 100 = 860 wide, so two sides of 390 leave 80 between them for the arrow of
  // 68. The height of 0 in Sized has no effect, because Tall has already stretched that axis.
  const ImageWidget next =
      Plate(change, style::Pale(style::kLime), 36).Tall(0, 0).Sized({kSideWidth, 0}).AtRight(0);
  window.nextDesc = Label(next, style::kDetail.Colored(style::kInk)).Filling(12);
  Icon(change, "arrow", 68);

  const ButtonWidget confirm =
      FaceButton(card, "confirmButton", style::kGreen).Sized({440, 148}).AtBottom(48);
  const ButtonFace face = AmountFace(*confirm.OnClick(window, &T::Click).content, "gem");
  face.obj->SetLocalScale(1.15f);
  window.button = confirm.face;
  window.goodsIcon = face.icon;
  window.goodsTitle = face.caption;
  window.goodsValue = face.value;
  return &window;
}

}  // namespace

void BuildMenuPanels(Node& root, GameManager& game, const Hud& hud) {
  // The pools grow when a panel is first opened, which keeps the rows out of the start-up.
  auto& pools = root.GetInChildren<PoolingManager>()->UILIST;
  pools.push_back({PoolingData::BACKGROUND_LIST, BuildBackgroundRow, 1});
  pools.push_back({PoolingData::SKILL_BUTTON_LIST, BuildSkillButton, 1});
  pools.push_back({PoolingData::SKILL_LEVEL_LIST, BuildSkillRow, 1});
  pools.push_back({PoolingData::UPGRADE_LEVEL_LIST, BuildUpgradeRow, 1});
  pools.push_back({PoolingData::SLIME_LEVEL_LIST, BuildSlimeRow, 1});
  pools.push_back({PoolingData::RIDES_LIST, BuildRideRow, 1});

  game.mBackgroundLevelUi = &ListPanel<BackgroundLevelUi>(hud, "backgroundPanel", kHeadingHeight);
  game.mBackgroundLevelUi->backgroundTitle = Heading(game.mBackgroundLevelUi->GetNode(), "island");
  BuildSkillPanel(game, hud);
  game.mSlimeLevelUi = &ListPanel<SlimeLevelUi>(hud, "slimePanel", kHeadingHeight);
  game.mSlimeLevelUi->slimeTitle = Heading(game.mSlimeLevelUi->GetNode(), "slimes");
  game.mRidesUi = &ListPanel<RidesUi>(hud, "ridesPanel", 0);

  game.mSkillLevelupPop = BuildPurchaseWindow<SkillLevelupPop>(hud, "skillLevelupPop", style::kSun);
  game.mUpgradeLevelupPop = BuildPurchaseWindow<UpgradeLevelupPop>(hud, "upgradeLevelupPop", style::kViolet);
  game.mRidesBuyPop = BuildPurchaseWindow<RidesBuyPop>(hud, "ridesBuyPop", style::kSky);
}

}  // namespace pluvenna
