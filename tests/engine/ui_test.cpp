/*
 * Drives the interface as a player would, through posted input events, and inspects what it would
 * paint. The fixture builds canvases, images, buttons and lists, and clicked buttons append their
 * mark to one string. Send, Swipe and Tap post events and step the engine, while Draw fills a
 * batch of quads from the atlas without stepping. Unanchored nodes sit in the middle of the
 * canvas, so most taps aim at or near kMiddle.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/quad_batch.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/scene/engine.h"
#include "engine/ui/atlas.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/draw.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/survey.h"
#include "engine/ui/text.h"

namespace pluvenna {
namespace {

using enum InputEvent::Kind;

constexpr Vec2 kMiddle{540, 960};

// Stands in for a real device: pictures come out blank or plain white, and the counter shows
// whether the atlas asked for a new one or reused what it had.
class CountingDevice : public GraphicsDevice {
 public:
  Bitmap Render(const DrawList&, glm::ivec2 size) override { return Bitmap(size); }
  glm::ivec2 ScreenSize() const override { return kCanvasSize; }
  Bitmap RasterizeSvg(std::string_view, glm::ivec2 size) override {
    ++rasterized;
    return Bitmap(size, Pixel(255));
  }

  int rasterized = 0;
};

class Ui : public testing::Test {
 protected:
  Node& AddCanvas(int sortOrder) {
    Node& node = engine.Scene().AddChild();
    node.Add<Canvas>().sortOrder = sortOrder;
    return node;
  }

  static RectTransform& AddRect(Node& parent, Vec2 size) {
    RectTransform& rect = parent.AddChild().Add<RectTransform>();
    rect.sizeDelta = size;
    return rect;
  }

  static Image& AddImage(Node& parent, Vec2 size) {
    Image& image = AddRect(parent, size).GetNode().Add<Image>();
    image.raycastTarget = true;
    return image;
  }

  // Its clicks are noted as `mark`.
  Button& AddButton(Node& parent, char mark, Vec2 size = {200, 100}) {
    Button& button = AddImage(parent, size).GetNode().Add<Button>();
    // The mark is captured by value, since the callback outlives this call.
    button.clicked.Subscribe(button, [this, mark] { clicks += mark; });
    return button;
  }

  // A window 400 high onto ten buttons, '0' to '9', of 100 each.
  ScrollList& AddList() {
    Node& window = AddImage(canvas, {200, 400}).GetNode();
    ScrollList& list = window.Add<ScrollList>();
    list.content = &AddRect(window, {200, 0});
    // Pinned to the window's top edge, the content grows downwards as ListLayout sets its height.
    // Ten rows make 1000, so a window of 400 can scroll by 600 at most.
    list.content->anchorMin = list.content->anchorMax = list.content->pivot = {0.5f, 1};
    list.content->GetNode().Add<ListLayout>();
    for (char mark = '0'; mark <= '9'; ++mark) AddButton(list.content->GetNode(), mark);
    return list;
  }

  void Run(int frames) {
    for (; frames > 0; --frames) engine.Step(1.0f / 60);
  }

  void Send(InputEvent event) {
    // One event per frame, so that presses, moves and releases are seen apart.
    Input::Post(event);
    Run(1);
  }

  void Swipe(Vec2 from, Vec2 to, int frames) {
    Send({Press, from});
    // With no frames the loop is skipped, which also avoids dividing by zero; a tap is a press and
    // a release at one point.
    for (int i = 1; i <= frames; ++i) Send({Move, Lerp(from, to, 1.0f * i / frames)});
    Send({Release, to});
  }

  std::string Tap(Vec2 point) {
    clicks.clear();
    Swipe(point, point, 0);
    return clicks;
  }

  QuadBatch Draw() {
    QuadBatch batch;
    DrawInterface(batch, atlas, 1, device);
    return batch;
  }

  float PaintedArea() {
    float twice = 0;
    for (const Quad& quad : Draw().quads) {
      // The cross product of a quad's diagonals is twice its area, whichever way it winds. For 200
      // by 100 that is 40000, halved at the end to 20000.
      twice += std::abs(glm::determinant(
          glm::mat2(quad[2].position - quad[0].position, quad[3].position - quad[1].position)));
    }
    return twice / 2;
  }

  Engine engine;
  CountingDevice device;
  Atlas atlas;
  Node& canvas = AddCanvas(0);
  std::string clicks;
};

TEST_F(Ui, RectanglesFollowTheirAnchorsAndTheirParentsTransform) {
  RectTransform& bar = AddRect(canvas, {-80, 200});
  bar.anchorMin = {0, 0};
  bar.anchorMax = {1, 0};
  bar.pivot = {0.5f, 0};
  RectTransform& corner = AddRect(bar.GetNode(), {100, 50});
  corner.anchorMin = corner.anchorMax = corner.pivot = {1, 1};
  // The bar is 1080 - 80 = 1000 wide, from x 40 to 1040, and 200 high from the bottom edge; the
  // corner fills its top right.
  EXPECT_EQ(corner.CanvasBounds(), (Rect{{940, 150}, {1040, 200}}));

  bar.GetNode().SetLocalScale(0.5f).SetLocalPosition({0, 100, 0});
  // The pivot moves to (540, 100). At half scale the bar reaches 250 to the right and 100 up from
  // there, to (790, 200).
  EXPECT_EQ(corner.CanvasBounds(), (Rect{{740, 175}, {790, 200}}));
  corner.SetCanvasPosition({300, 400});
  EXPECT_EQ(corner.CanvasPosition(), Vec2(300, 400));
}

TEST_F(Ui, AListSkipsHiddenChildrenAndFillsItsLanes) {
  RectTransform& grid = AddRect(canvas, {400, 0});
  ListLayout& layout = grid.GetNode().Add<ListLayout>();
  layout.lanes = 2;
  layout.spacing = 10;
  layout.padding = 5;
  AddRect(grid.GetNode(), {100, 100}).GetNode().SetActive(false);
  const RectTransform* cells[3];
  for (auto& cell : cells) cell = &AddRect(grid.GetNode(), {100, 100});
  // Three visible cells in two lanes make two rows: 5 + 100 + 10 + 100 + 5 = 220. A lane is 190
  // wide, so its centre lies 100 from the middle.
  EXPECT_EQ(grid.Size(), Vec2(400, 220));
  EXPECT_EQ(cells[1]->CanvasPosition(), kMiddle + Vec2(100, 55));
  EXPECT_EQ(cells[2]->CanvasPosition(), kMiddle + Vec2(-100, -55));
}

TEST_F(Ui, ATapReachesOnlyTheTopmostThingThatTakesPresses) {
  Node& upper = AddCanvas(1);
  Button& top = AddButton(upper, 't');
  AddButton(AddCanvas(0), 'b');
  EXPECT_EQ(Tap(kMiddle), "t");

  top.SetEnabled(false);
  // A disabled button still blocks what lies below it, so neither of the two can be pressed.
  EXPECT_EQ(Tap(kMiddle), "");
  EXPECT_TRUE(PressableButtons().empty());

  // Presses inside the opening fall through to the canvas below, while those 30 away from its
  // centre are still stopped by the image.
  top.GetNode().Get<Image>()->opening = &AddRect(canvas, {20, 20});
  EXPECT_EQ(Tap(kMiddle), "b");
  EXPECT_EQ(Tap(kMiddle + 30.0f), "");

  // A group faded to nothing no longer stops presses at all.
  upper.Add<CanvasGroup>().alpha = 0;
  EXPECT_EQ(Tap(kMiddle + 30.0f), "b");
}

TEST_F(Ui, APressIsNoClickWhenItLeavesOrItsButtonGoes) {
  Button& button = AddButton(canvas, 'a');
  Swipe(kMiddle, kMiddle + 300.0f, 3);
  EXPECT_FALSE(button.Down());
  // The button disappears between press and release, so the release has nothing left to click.
  button.pressed.Subscribe(button, [&] { button.GetNode().Destroy(); });
  Swipe(kMiddle, kMiddle, 3);
  EXPECT_EQ(clicks, "");
}

TEST_F(Ui, TheInterfaceKeepsPressesFromTheWorld) {
  engine.Scene().AddChild().Add<Camera>();
  // It is in front of the ball, but nobody listens to it, so the press goes through to the ball.
  engine.Scene().AddChild("deaf", {0, 0, 5}).Add<SphereCollider>();
  Collider& ball = engine.Scene().AddChild("ball", {0, 0, 10}).Add<SphereCollider>();
  ball.pointerPressed.Subscribe(ball, [&] { clicks += 'v'; });
  ball.pointerReleased.Subscribe(ball, [&] { clicks += '^'; });
  EXPECT_EQ(Tap(kMiddle), "v^");
  AddImage(canvas, {100, 100});
  EXPECT_EQ(Tap(kMiddle), "");
}

TEST_F(Ui, AListScrollsByDragGlidesAndSpringsBackWithoutClicking) {
  ScrollList& list = AddList();
  EXPECT_EQ(Tap(kMiddle + Vec2(0, 150)), "0");
  // The window ends 200 below the middle, so row 4 is laid out at this point but can be neither
  // seen nor pressed.
  EXPECT_EQ(Tap(kMiddle - Vec2(0, 250)), "") << "That row is clipped";

  Swipe(kMiddle, kMiddle + Vec2(0, 150), 6);
  const float atRelease = list.Offset();
  Run(5);
  EXPECT_GT(list.Offset(), atRelease + 50);
  EXPECT_EQ(clicks + Tap(kMiddle), "") << "A tap only stops a gliding list";

  Swipe(kMiddle, kMiddle + Vec2(0, 900), 6);
  Run(120);
  // The drag pulls the list past its end; within two seconds it must settle on 1000 - 400 = 600,
  // where the last row is at the bottom.
  EXPECT_FLOAT_EQ(list.Offset(), 600);
  EXPECT_EQ(Tap(kMiddle - Vec2(0, 150)), "9");
}

TEST_F(Ui, AListFollowsTheWheelAndStaysWithinItsContents) {
  ScrollList& list = AddList();
  const auto rows = list.content->GetNode().Children();
  Send({Wheel, kMiddle, -50});
  Run(60);
  EXPECT_NEAR(list.Offset(), 600, 0.01f);

  list.Reveal(RectTransform::Of(*rows[3]));
  // Row 3 starts 300 below the top of the contents. The list moves back just far enough to show it
  // whole.
  EXPECT_NEAR(list.Offset(), 300, 0.01f);
  // Two rows are shorter than the window, so the list has to return to its start by itself.
  for (const auto& row : rows.subspan(2)) row->SetActive(false);
  EXPECT_EQ(Tap(kMiddle + Vec2(0, 150)), "0");
}

TEST_F(Ui, FillsAndClipsCutWhatIsPainted) {
  Image& image = AddImage(canvas, {200, 100});
  for (const Fill fill : {Fill::Horizontal, Fill::Vertical, Fill::Radial}) {
    image.fill = fill;
    image.SetFillAmount(0.625f);
    // 0.625 of 20000 is 12500, however the fill is cut.
    EXPECT_NEAR(PaintedArea(), 12500, 110);
  }
  image.SetFillAmount(7);
  EXPECT_EQ(image.FillAmount(), 1);
  // Turned about a corner of the screen, a quarter of a square stays on it.
  image.Transform().sizeDelta = {200, 200};
  // The position counts from the middle of the canvas, so this puts the centre on the corner at
  // (1080, 1920). A square looks the same after a quarter turn, so a quarter of its 40000 stays
  // inside at any angle.
  image.GetNode().SetLocalRotation(Euler(0, 0, 30)).SetLocalPosition({kMiddle, 0});
  EXPECT_NEAR(PaintedArea(), 10000, 1);
}

TEST_F(Ui, SpritesAndLettersShareOneTextureEvenAfterItFillsUp) {
  Image& image = AddImage(canvas, {600, 600});
  image.sprite = "heart";
  image.GetNode().Add<Text>().SetText("하트");
  // Far more large pictures than the atlas holds.
  for (int i = 0; i < 20; ++i) {
    image.Transform().sizeDelta += 1;
    const QuadBatch batch = Draw();
    // One run means that the picture and both letters share a texture. Each pass changes the size
    // and needs a new picture, so the atlas has to make room along the way.
    ASSERT_EQ(batch.runs.size(), 1u);
    ASSERT_EQ(batch.quads.size(), 3u);
  }
  const int before = device.rasterized;
  image.GetNode().SetLocalScale(0.9f);
  Draw();
  // Slightly smaller on screen, the picture already in the atlas is good enough.
  EXPECT_EQ(device.rasterized, before);
}

TEST_F(Ui, AFrameThatIsTooMuchForTheAtlasIsStillDrawnWhole) {
  constexpr std::size_t kPictures = 12;
  for (std::size_t i = 0; i < kPictures; ++i) AddImage(canvas, Vec2(600.0f + i)).sprite = "heart";
  EXPECT_EQ(Draw().quads.size(), kPictures);
  const int before = device.rasterized;
  Draw();
  // An unchanged second frame must find all its pictures ready, although they did not fit at
  // first.
  EXPECT_EQ(device.rasterized, before);
}

TEST_F(Ui, OnlyLabelsThatCanBeSeenAreReported) {
  ScrollList& list = AddList();
  const auto rows = list.content->GetNode().Children();
  for (const int row : {0, 1, 2, 5}) {
    rows[row]->Add<Text>().SetText(fmt::format("<color=red>{}</color>", row));
  }
  rows[0]->Get<Text>()->CrossFadeAlpha(0, 0.5f);
  rows[1]->Add<CanvasGroup>().alpha = 0;
  Run(15);
  // After 0.25 s row 0 is only half faded and still counts, as does row 2. Row 1 is hidden by its
  // group and row 5 lies below the window. Once 0.5 s have passed, row 0 is gone too.
  EXPECT_EQ(VisibleLabels().size(), 2u);
  Run(15);
  ASSERT_EQ(VisibleLabels().size(), 1u);
  // Labels are reported without their tags.
  EXPECT_EQ(VisibleLabels().front().text, "2");
}

}  // namespace
}  // namespace pluvenna
