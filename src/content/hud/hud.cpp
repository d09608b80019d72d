/*
 * Builds the node "Interface" as a stack of canvases, fills them through the builders of parts.h,
 * and hands back the places where other code puts windows and panels. The calls depend on one
 * another. The badge manager comes before the bars that take it, the heart effects look up a
 * counter that must already be in the main canvas, and the tutorial needs the menu.
 */
#include "content/hud/hud.h"

#include "content/effects/effects.h"
#include "content/hud/parts.h"
#include "content/ui/windows.h"
#include "core/game_manager.h"
#include "core/layers.h"
#include "shell/badge_manager.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

// These are the canvases' sort orders, from 0 at the back to 8 in front, so the place of a name in
// the list decides what it covers.
enum SortOrder { kVignette, kBubbles, kMain, kPhoto, kWindows, kResults, kTutorial, kAlerts, kNotice };

Image* BuildVignette(Node& canvas) {
  Image* vignette = Picture(canvas, "vignette").Filling();
  vignette->SetEnabled(false);
  return vignette;
}

}  // namespace

Hud BuildHud(Node& root, GameManager& game) {
  Node& interface = root.AddChild("Interface");
  BadgeManager& badges = interface.Add<BadgeManager>();

  game.postProcess = BuildVignette(AddCanvas(interface, "VignetteCanvas", kVignette));

  Node& bubbles = AddCanvas(interface, "InGameCanvas", kBubbles);
  bubbles.layer = kInGameUiLayer;
  BuildBubbles(bubbles, game, *root.GetInChildren<PoolingManager>());

  Node& main = AddCanvas(interface, "MainCanvas", kMain);
  Node& besideBars = Group(main, "besideBars").Filling();
  BuildTopBar(main, game, badges);
  Node& menuPanels = BuildBottomMenu(main, game, badges);

  // Over the bars but beneath every window, and faded out with the bars in photo mode.
  BuildHeartEffects(root, bubbles, main, RectTransform::Of(*main.Find("heartCounter")->Find("icon")));

  Node& photo = AddCanvas(interface, "PhotoCanvas", kPhoto);
  Node& windows = AddCanvas(interface, "WindowCanvas", kWindows);
  Node& results = AddCanvas(interface, "ResultCanvas", kResults);
  BuildOverlays(results, game);
  BuildResultWindow(results, game);
  BuildTutorial(AddCanvas(interface, "TutorialCanvas", kTutorial), game);
  Node& alerts = AddCanvas(interface, "AlertCanvas", kAlerts);
  BuildNoticeWindow(AddCanvas(interface, "NoticeCanvas", kNotice), game);

  game.ingameCanvas = bubbles.Get<CanvasGroup>();
  game.mainCanvas = main.Get<CanvasGroup>();
  game.photoCanvas = photo.Get<CanvasGroup>();
  // Filled by position: the member `main` receives besideBars, not the main canvas, whose group
  // the game has just been given.
  return {bubbles, besideBars, menuPanels, photo, windows, alerts, badges};
}

}  // namespace pluvenna
