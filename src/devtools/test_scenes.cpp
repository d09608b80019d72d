/*
 * Builds scenes for trying out parts of the game by hand. OpenTestScenes appends the builders in
 * kTestScenes to the engine's list and loads the first; an overlay in each scene switches between
 * them by index. Three scenes stand on a Bench, which supplies camera, floor, log and a grid of
 * buttons bound to component methods. The fourth builds the real island and draws the gizmos over
 * it.
 */
#include "devtools/test_scenes.h"

#include "content/island_scene.h"
#include "content/kit/kit.h"
#include "content/slimes/slime_rig.h"
#include "content/ui/windows.h"
#include "core/slime/slime_setting.h"
#include "devtools/gizmos.h"
#include "devtools/probes.h"
#include "devtools/test_manager.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"

namespace pluvenna {
namespace {

constexpr int kAboveEverything = 1000;
constexpr Vec2 kButtonSize{250, 104};
constexpr int kButtonsPerRow = 4;
constexpr int kLogRows = 7;
constexpr float kLogRowHeight = 44;

// Declared ahead because kTestScenes names the builders, while the overlay that they create reads
// kTestScenes.
Routine BuildStorageScene(Node& scene);
Routine BuildAnimationScene(Node& scene);
Routine BuildClickScene(Node& scene);
Routine BuildGizmoScene(Node& scene);

constexpr std::pair<const char*, SceneBuilder> kTestScenes[] = {{"Storage", BuildStorageScene},
                                                                {"Animation", BuildAnimationScene},
                                                                {"Clicks", BuildClickScene},
                                                                {"Gizmos", BuildGizmoScene}};

// The test scenes are the engine's last.
int IndexOfTestScene(int number) {
  // With 10 scenes in the engine, 4 of them from here, number 0 is scene 6. A scene appended after
  // these would shift the result.
  return std::ssize(Engine::Instance->scenes) - std::ssize(kTestScenes) + number;
}

// A canvas with the frame time and the buttons of the scenes.
Node& BuildOverlay(Node& scene) {
  Node& canvas = AddCanvas(scene, "DevtoolsCanvas", kAboveEverything);
  Node& strip = Strip(canvas, style::kGap).Wide().High(kButtonSize.y).AtTop(style::kGap);
  for (int number = 0; const auto& [name, build] : kTestScenes) {
    PillButton(strip, fmt::format("scene{}", name), name, style::kBlue)
        .Sized(kButtonSize)
        .OnClick(canvas, [index = IndexOfTestScene(number++)] { Engine::Instance->LoadSceneAsync(index); });
  }
  canvas.Add<FrameDebug>().debugText = Label(canvas, style::kCaption).Sized({600, 60}).AtTop(140);
  return canvas;
}

Camera& BuildCamera(Node& scene) {
  Node& node = scene.AddChild("Camera", {0, 2, -7});
  node.LookAt({0, 0, 0});
  Camera& camera = node.Add<Camera>();
  camera.fieldOfView = 30;
  camera.background = palette::kSky;
  return camera;
}

// A stage to look at, with the log and a grid of buttons below it.
class Bench {
 public:
  // A Bench holds just a reference and a count. What it builds belongs to the scene, so it may go
  // when the builder returns.
  explicit Bench(Node& scene) : canvas(BuildOverlay(scene)) {
    BuildCamera(scene);
    scene.AddChild("Floor").Add<MeshRenderer>(Disc(1.2f, 32).Painted(palette::kGrass).ToMesh(),
                                              MakeMaterial({}));

    Node& log =
        Inset(canvas).Wide(style::kGap).High(kLogRows * kLogRowHeight + 2 * style::kGap).AtBottom(280);
    LogView& view = log.Add<LogView>();
    // The number of rows also sets how many lines LogView keeps. It reads that number at each
    // logged line, so the rows can be added after the component.
    for (int i = 0; i < kLogRows; ++i) {
      const LabelWidget line = Label(log, style::kLight.Left().Sized(30))
                                   .Wide(24)
                                   .High(kLogRowHeight)
                                   .AtTop(style::kGap + i * kLogRowHeight);
      view.rows.push_back(&line.GetNode().Add<DebugList>());
      view.rows.back()->desc = line;
    }
  }

  // Base is deduced apart from Owner because a pointer to an inherited method has the base's type:
  // &TestUi::Show belongs to FadeInOut, while the owner is a TestUi.
  template <class Owner, class Base>
  void AddButton(const char* name, Owner& owner, void (Base::*action)()) {
    // Whole-number arithmetic fills the upper row first: button 0 lands in column 0 of row 1, and
    // button 6 in column 2 of row 0. A ninth would get row -1, below the grid, so eight is the
    // limit.
    const Vec2 cell(buttons % kButtonsPerRow, 1 - buttons / kButtonsPerRow);
    const Vec2 corner = style::kGap + cell * (kButtonSize + style::kGap);
    PillButton(canvas, name, name, style::kGreen)
        .Sized(kButtonSize)
        .AtBottomLeft(corner.x, corner.y)
        .OnClick(owner, action);
    ++buttons;
  }

  Node& canvas;

 private:
  int buttons = 0;
};

TexturePtr Swatch(int size, Pixel color) { return std::make_shared<Texture>(Bitmap({size, size}, color)); }

// An upright card with texture coordinates, for the copy test to show on.
void BuildTextureCard(Node& scene) {
  Shape card = Sheet(1, 1, [](float u, float v) { return Vec3(u - 0.5f, v, 0); });
  // Texture coordinates run downward, so the card's upper left corner, at x = -0.5 and y = 1, gets
  // (0, 0).
  for (Vertex& vertex : card.vertices) vertex.uv = {vertex.position.x + 0.5f, 1 - vertex.position.y};
  // Test searches for the renderer by this very name.
  scene.AddChild(TestManager::kCombinedSlimeMesh)
      .Add<MeshRenderer>(card.ToMesh(), MakeMaterial({.shader = "unlit"}));
}

Routine BuildStorageScene(Node& scene) {
  Bench bench(scene);
  BuildTextureCard(scene);
  auto& test = scene.Add<TestManager>();
  // A second camera with the same view as the bench's own, so a capture shows the stage without
  // the first one being touched.
  test.captureCamera = &BuildCamera(scene);
  test.captureCamera->offscreen = true;
  test.img = Picture(bench.canvas, {}).Sized({216, 384}).AtTopRight(style::kGap, 220);
  // The two swatches are exactly as large as the areas that TestThread crops, 1024 and 128 pixels
  // square.
  test.mNowTexture = Swatch(1024, {255, 183, 207, 255});
  test.mNextTexture = Swatch(128, {92, 200, 255, 255});
  test.testmat = std::make_shared<Material>(Material{.shader = "sprite"});

  bench.AddButton("Connect", test, &TestManager::Connect);
  bench.AddButton("Store", test, &TestManager::OnClickStore);
  bench.AddButton("Download", test, &TestManager::OnClickDownload);
  bench.AddButton("Delete", test, &TestManager::OnClickDelete);
  bench.AddButton("Capture", test, &TestManager::OnClickUpload);
  bench.AddButton("Texture", test, &TestManager::Test);
  // Nothing here waits, but a Routine is a coroutine and needs at least one such keyword in its
  // body.
  co_return;
}

Routine BuildAnimationScene(Node& scene) {
  Bench bench(scene);
  Node& model = scene.AddChild("Model").SetLocalRotation(Euler(0, 180, 0));
  auto& test = model.Add<AnimTestCtrl>();
  // PlayAnimation uses the animator unchecked, so it is set before any button can fire.
  test.anim = BuildSlimeSkin(model, 0).anim;
  bench.AddButton("Idle", test, &AnimTestCtrl::Idle);
  bench.AddButton("Walk1", test, &AnimTestCtrl::Walk1);
  bench.AddButton("Walk2", test, &AnimTestCtrl::Walk2);
  bench.AddButton("Walk3", test, &AnimTestCtrl::Walk3);
  bench.AddButton("Create", test, &AnimTestCtrl::Create);
  bench.AddButton("Rides", test, &AnimTestCtrl::Rides);
  bench.AddButton("Fishing", test, &AnimTestCtrl::Fishing);
  co_return;
}

Routine BuildClickScene(Node& scene) {
  constexpr float kRadius = 0.5f;
  Bench bench(scene);
  // Raised by its radius, so that the ball rests on the height 0 instead of sinking in by half.
  Node& ball = scene.AddChild("Ball", {0, kRadius, 0});
  ball.Add<MeshRenderer>(Sphere(kRadius, 24, 16).Painted(palette::kHeart).ToMesh(), MakeMaterial({}));
  // Must come before ObjectClickCtrl, whose Awake looks up the collider on its node and uses it
  // unchecked.
  ball.Add<SphereCollider>(kRadius);
  ball.Add<ObjectClickCtrl>();
  ball.Add<CommitTest>();
  ball.Add<DontDestroy>();

  Node& card = Card(bench.canvas).Sized({600, 200}).AtTop(260);
  Label(card, style::kBody, "A panel that fades").Filling(style::kGap);
  auto& panel = card.Add<TestUi>();
  panel.Setting();
  bench.AddButton("Show", panel, &TestUi::Show);
  bench.AddButton("Hide", panel, &TestUi::Hide);
  co_return;
}

// The real island, playing the game of the data folder.
Routine BuildGizmoScene(Node& scene) {
  // The island has to be complete before its rides can be searched. The marks come next, since
  // DrawGizmos collects them into its mesh just once.
  co_await BuildIslandScene(scene);
  MarkRideWays(scene);
  DrawGizmos(scene);
  BuildOverlay(scene);
}

}  // namespace

void OpenTestScenes(Engine& engine) {
  // All builders are added before the load, because IndexOfTestScene counts back from the end of
  // the list. It reads Engine::Instance, so `engine` has to be that same object.
  for (const auto& [name, build] : kTestScenes) engine.scenes.push_back(build);
  engine.LoadScene(IndexOfTestScene(0));
}

}  // namespace pluvenna
