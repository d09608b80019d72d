/*
 * Builds what is shown during a wait: a small mark, and a full canvas with a cover, a bar and a
 * line of text. One template makes that canvas for both the intro and a restart, and differs only
 * in the component that receives the parts. The movements are functions of a looping clip's time,
 * so they keep no state of their own.
 */
#include "content/intro/loading_screen.h"

#include "content/ui/windows.h"
#include "engine/animation/animation.h"
#include "engine/graphics/camera.h"
#include "services/loading_canvas.h"
#include "services/restart_canvas.h"
#include "services/restart_manager.h"

namespace pluvenna {
namespace {

constexpr int kDotCount = 8;
// Four tints serve eight dots, so dots that face each other across the ring share a colour.
constexpr Color kDotTints[] = {style::kRose, style::kSun, style::kLime, style::kSky};

// Hops on the spot for ever.
void Hop(Node& node, float height) {
  constexpr float kSeconds = 0.7f;
  // Rises from 0 to 1 at 0.35 seconds and falls back to 0 at 0.7, so the loop closes without a
  // jump.
  const auto lift = [](float time) { return std::sin(kPi * time / kSeconds); };
  auto& animation = node.Add<Animation>();
  animation.autoPlay = "Hop";
  animation.Add(animation.autoPlay, kSeconds)
      .Loop()
      .Move("", [=](float time) { return Vec3(0, height * lift(time), 0); })
      .Scale("", [=](float time) {
        // On the ground this is 0.18, which makes the node 1.18 wide and 0.82 high. At the top it
        // is -0.04, a slight stretch. The cube keeps the flattening close to the landing.
        const float squash = std::pow(1 - lift(time), 3.0f) * 0.22f - 0.04f;
        return Vec3(1 + squash, 1 - squash, 1);
      });
}

void BuildCover(Node& canvas, LoadingCover& loading) {
  // It overhangs the screen, because the rim of a drawing is soft.
  Node& cover = Picture(canvas, "intro/cover").Filling(-16).CatchingPresses().Named("cover").Hidden();
  loading.cover = &cover;
  loading.coverCanvas = &cover.Add<CanvasGroup>();
  Picture(cover, "intro/rainbow").Centered({0, 230});
  for (const float side : {-1.0f, 1.0f}) {
    // The left cloud gets 2.6 and the right one 3.4, so they do not bob in step.
    Bob(Picture(cover, "intro/cloud").Centered({side * 310, 50}), 8, 3 + side * 0.4f);
  }
  Hop(Icon(cover, "slime", 210).Centered({0, 50}), 70);
}

// `Loading` must be a LoadingCover, for BuildCover, and also have barObj, bar and barText.
template <class Loading>
Loading& BuildLoading(Node& parent, std::string name) {
  Node& canvas = AddCanvas(parent, std::move(name), kCoverSortOrder);
  Loading& loading = canvas.Add<Loading>();
  BuildCover(canvas, loading);
  // Built after the cover, so the bar stays visible on top of it. The text below ends at 126 + 80
  // = 206, just under the bar's 216.
  Node& frame = Plate(canvas, style::kPaper, 34).Sized({760, 68}).AtBottom(216).Hidden();
  loading.barObj = &frame;
  loading.bar = ProgressBar(frame, style::kRose).Filling(10).fill;
  const LabelWidget text = Label(canvas, style::kTitle).Wide(style::kMargin).High(80).AtBottom(126);
  Pulse(text, 0.05f, 1.6f);
  loading.barText = text;
  return loading;
}

}  // namespace

GroupWidget WaitMark(Node& parent, float size) {
  const GroupWidget mark = Group(parent, "waitMark").Sized(Vec2(size));
  Icon(mark, "disc", size).Tinted(style::kPaper);
  Node& ring = Group(mark);
  for (int i = 0; i < kDotCount; ++i) {
    const float angle = 2 * kPi * i / kDotCount;
    // The dots shrink along the circle: for a mark of 200 the first is 22 wide and the last 11.5,
    // on a radius of 78.
    Icon(ring, "disc", size * Lerp(0.11f, 0.05f, static_cast<float>(i) / kDotCount))
        .Tinted(kDotTints[i % std::size(kDotTints)])
        .Centered(Vec2(std::cos(angle), std::sin(angle)) * size * 0.39f);
  }
  // Only the ring turns. The slime hangs from the mark itself, so it stays upright.
  Spin(ring, 1.6f);
  Hop(Icon(mark, "slime", size * 0.46f).Centered({0, -size * 0.05f}), size * 0.1f);
  return mark;
}

void BuildLoadingCanvas(Node& root) { BuildLoading<LoadingCanvas>(root, "LoadingCanvas"); }

void BuildRestart(Node& node) {
  node.name = "Restart";
  auto& canvas = BuildLoading<RestartCanvas>(node, "RestartCanvas");
  node.Add<RestartManager>().canvas = &canvas;

  // The new island arrives, with all of its pieces showing, before the cover is solid. For as long as the bar
  // is up, this camera shows nothing in its place.
  auto& blank = canvas.barObj->Add<Camera>();
  // With no layer in its mask, the camera draws none of the world's objects.
  blank.cullingMask = 0;
  blank.depth = 1;
}

}  // namespace pluvenna
