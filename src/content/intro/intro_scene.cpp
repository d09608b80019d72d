/*
 * Assembles the title scene around an IntroManager, whose fields the builders fill with the nodes,
 * labels and windows that it drives. The stage, the title and the windows hang under the node
 * "Intro", which the manager knows as introObj. The loading canvas is attached to the scene
 * itself, so it does not depend on that node.
 */
#include "content/intro/intro_scene.h"

#include "content/intro/intro_stage.h"
#include "content/intro/loading_screen.h"
#include "content/intro/logo.h"
#include "content/sounds/music.h"
#include "content/ui/windows.h"
#include "engine/audio/audio_source.h"
#include "services/intro_manager.h"
#include "services/intro_pops.h"

namespace pluvenna {
namespace {

// The title lies above the island's interface, which is loaded behind it, and below the loading cover.
constexpr int kTitleSortOrder = kCoverSortOrder - 1;
// With the cover at 1000, the title is at 999 and the windows at 1001, so a notice can still be
// read and answered while the cover is up.
constexpr int kWindowsSortOrder = kCoverSortOrder + 1;

// A little fuller than on the island, where it lies under the effects.
constexpr float kTitleMusicVolume = 0.25f;

void BuildTitle(Node& canvas, IntroManager& intro) {
  // It keeps presses from the island that is loaded behind the title.
  Backdrop(canvas, kClear);
  BuildLogo(canvas, intro);

  Node& bottom = Group(canvas, "bottomTitle").Wide(style::kMargin).High(56).AtBottom(36);
  intro.bottomTitleObj = &bottom;
  intro.bottomTitle = &bottom.Add<CanvasGroup>();
  // Both labels fill the same strip, and only their alignment keeps them apart: one grows from the
  // left, the other from the right.
  intro.subTitle = Label(bottom, style::kSmallCaption.Left()).Filling();
  intro.versionText = Label(bottom, style::kSmallCaption.Right()).Filling();

  // Fills the canvas, so that a press anywhere starts the game. Until it is shown, presses end at
  // the backdrop.
  const ButtonWidget start =
      BareButton(canvas, "startButton").Filling().Hidden().OnClick(intro, &IntroManager::MainSceneStart);
  intro.startButton = start;
  intro.startButtonObj = start;
  intro.loadingObj = WaitMark(canvas, 200).Centered({0, 40}).Hidden();
}

// The text and the one button that all three windows have.
template <class Window>
Window& FinishWindow(DialogParts<Window> dialog, float top) {
  // Works for a window type that has descText, confirmText and Close. `top` is where the text
  // begins, and depends on what the caller has put above it: the notice's icon ends at 50 + 140 =
  // 190, so it passes 200.
  auto [window, card] = dialog;
  window.descText = Label(card, style::kBody).Filling({60, top, 60, 190});
  // The caption starts empty and is kept, so that the window can choose the button's word itself.
  window.confirmText =
      PillButton(card, "okButton", "", style::kGreen).AtBottom(48).OnClick(window, &Window::Close).caption;
  return window;
}

template <class Window>
Window& BuildTitledWindow(Node& canvas, std::string name, Sprite icon, Color tint) {
  const DialogParts<Window> dialog =
      Dialog<Window>(canvas, {.name = std::move(name), .width = 900, .height = 760});
  // The parts are const, but `window` refers to the component, so its fields can still be set.
  dialog.window.titleText = Title(dialog.card, "", tint);
  Icon(dialog.card, icon, 180).AtTop(style::kTitleRoom + 20);
  return FinishWindow(dialog, 310);
}

void BuildWindows(Node& canvas, IntroManager& intro) {
  const auto notice = Dialog<IntroNoticePop>(canvas, {.name = "introNoticePop", .width = 960, .height = 620});
  Icon(notice.card, "notice", 140).AtTop(50);
  intro.mIntroNoticePop = &FinishWindow(notice, 200);
  intro.mIntroServerPop = &BuildTitledWindow<IntroServerPop>(canvas, "introServerPop", "gear", style::kSun);
  intro.mIntroUpdatePop = &BuildTitledWindow<IntroUpdatePop>(canvas, "introUpdatePop", "gift", style::kSky);
}

}  // namespace

Routine BuildIntroScene(Node& scene) {
  Node& root = scene.AddChild("Intro");
  auto& intro = root.Add<IntroManager>();
  intro.introObj = &root;
  intro.bgm = &root.Add<AudioSource>();
  intro.bgm->clip = TitleMusic();
  intro.bgm->loop = true;
  intro.bgm->volume = kTitleMusicVolume;

  BuildIntroStage(root, intro);
  BuildTitle(AddCanvas(root, "Title", kTitleSortOrder), intro);
  BuildWindows(AddCanvas(root, "IntroWindows", kWindowsSortOrder), intro);
  BuildLoadingCanvas(scene);
  // Nothing here waits. This statement makes the function a coroutine, as its return type asks.
  co_return;
}

}  // namespace pluvenna
