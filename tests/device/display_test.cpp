/*
 * Draws small scenes into a 90 by 160 picture and checks single pixels of it. The fixture holds
 * the display, an engine and a camera; a test adds squares, takes a screenshot and compares
 * colours within a small tolerance. Further screenshots in the same test show how the display
 * follows changes to lighting, textures and the camera's clearing. Portraits and rasterised SVG
 * drawings are checked by their pixels too.
 */
#include "device/display.h"

#include <gmock/gmock.h>

#include "base/assets.h"
#include "base/user_error.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/geometry.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/graphics/portrait.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"

namespace pluvenna {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

// The tolerance is a distance over four channels on the 0 to 255 scale, alpha included. It absorbs
// rounding: 0.5 is 127.5 and has to be stored as a whole number.
MATCHER_P(Shows, color, "") {
  const Vec4 miss = Vec4(arg) - Vec4(color.r, color.g, color.b, color.a) * 255.0f;
  *result_listener << "which is " << int{arg.r} << ' ' << int{arg.g} << ' ' << int{arg.b} << ' '
                   << int{arg.a};
  return glm::length(miss) < 4;
}

// The picture is 90 by 160 pixels, ten to a unit at z = 0, with the origin in its middle.
class DisplayTest : public testing::Test {
 protected:
  DisplayTest() {
    camera.fieldOfView = 90;
    camera.background = kBlack;
  }

  // A new mesh and material per call keep the squares independent unless a test shares something
  // between them.
  MeshRenderer& Square(Vec3 position, Color color, Material material = {.shader = "unlit"}) {
    auto mesh = std::make_shared<Mesh>();
    AppendQuad(*mesh, Vec3(0), kRight, kUp, color);
    return engine.Scene().AddChild("", position).Add<MeshRenderer>(mesh, MakeMaterial(std::move(material)));
  }

  // Members are built in this order and destroyed in reverse, so the display outlives the engine,
  // and the engine's scene exists before the camera is added to it.
  Display display{glm::ivec2(90, 160)};
  Engine engine;
  Camera& camera = engine.Scene().AddChild("camera", {0, 0, -8}).Add<Camera>();
};

TEST_F(DisplayTest, DrawsFrontFacesUprightAndByDepthUnderTheInterface) {
  // A square at (x, y, 0) is looked up at pixel (45 + 10x, 80 - 10y), so (2, 5) is at (65, 30).
  // The blue square is added later but stands farther off, so depth and not order must decide. A
  // negative scale reverses the winding and must still show, while the square turned by 180
  // degrees must leave the background black.
  Square({2, 5, 0}, kRed);
  Square({2, 5, 0.5f}, kBlue);
  Square({-2, 5, 0}, kGreen).GetNode().SetLocalScale({-1, 1, 1});
  Square({-2, -5, 0}, kGreen).GetNode().SetRotation(Euler(0, 180, 0));
  Square({0, 0, 0}, kGreen);
  Node& canvas = engine.Scene().AddChild();
  canvas.Add<Canvas>();
  Node& veil = canvas.AddChild();
  veil.Add<Image>().color = kRed.WithAlpha(0.5f);
  RectTransform::Of(veil).sizeDelta = {100, 100};

  const Bitmap picture = display.Screenshot();
  EXPECT_THAT(picture.At(65, 30), Shows(kRed));
  EXPECT_THAT(picture.At(25, 30), Shows(kGreen));
  EXPECT_THAT(picture.At(25, 130), Shows(kBlack));
  EXPECT_THAT(picture.At(45, 80), Shows(Color{0.5f, 0.5f, 0}));
  // Five squares and the veil make six; the square turned away counts although it leaves no
  // pixels.
  EXPECT_EQ(display.Statistics().drawCalls, 6);
  EXPECT_THAT(camera.Render({90, 160}).At(45, 80), Shows(kGreen));
}

TEST_F(DisplayTest, ARenderersPropertiesAndTintApplyToItAlone) {
  MeshRenderer& changed = Square({2, 0, 0}, kWhite, {.shader = "unlit", .properties = {{"_Color", kRed}}});
  Square({-2, 0, 1}, kWhite).material = changed.material;
  // Set on the renderer, this overrides the red of the shared material for this square alone. The
  // tint multiplies it: (0, 1, 0) times (1, 0.5, 1) is (0, 0.5, 0).
  changed.properties.Set("_Color", kGreen);
  changed.tint = {1, 0.5f, 1};

  const Bitmap picture = display.Screenshot();
  EXPECT_THAT(picture.At(65, 80), Shows(Color{0, 0.5f, 0}));
  EXPECT_THAT(picture.At(25, 80), Shows(kRed));
}

TEST_F(DisplayTest, LevelGroundShowsItsOwnColourByDayAndFadesIntoTheFog) {
  constexpr Color kGrey{0.5f, 0.5f, 0.5f};
  Square({0, 0, 0}, kGrey, {.shader = "lit"});
  EXPECT_THAT(display.Screenshot().At(45, 80), Shows(kGrey));

  auto& lighting = engine.Scene().Add<SceneLighting>();
  // The square is 8 units from the camera, beyond the fog's end at 2, so the fog colour replaces
  // its own entirely.
  lighting.fogColor = kBlue;
  lighting.fogStart = 1;
  lighting.fogEnd = 2;
  EXPECT_THAT(display.Screenshot().At(45, 80), Shows(kBlue));
}

TEST_F(DisplayTest, FollowsChangesToATextureAndFreesWhatIsDropped) {
  auto texture = std::make_shared<Texture>(Bitmap({8, 8}, {255, 0, 0, 255}));
  Node& node =
      Square({0, 0, 0}, kWhite, {.shader = "sprite", .properties = {{"_MainTex", texture}}}).GetNode();
  EXPECT_THAT(display.Screenshot().At(50, 75), Shows(kRed));
  // One upload for the mesh and one for the texture.
  EXPECT_EQ(display.UploadCount(), 2u);

  // The patch is 6 wide from x = 4 in a texture 8 wide, so its last two columns are cut off. Rows
  // count from the top: 0 to 3 turn blue on the right, 4 to 7 stay red.
  texture->Paste(Bitmap({6, 4}, {0, 0, 255, 255}), {4, 0});
  const Bitmap picture = display.Screenshot();
  EXPECT_THAT(picture.At(50, 75), Shows(kBlue));
  EXPECT_THAT(picture.At(50, 85), Shows(kRed));

  // This pointer keeps the texture alive just as the scene does, so both must go before the count
  // can reach zero.
  texture.reset();
  node.Destroy();
  engine.Step(0.1f);
  display.DrawFrame();
  EXPECT_EQ(display.UploadCount(), 0u);
}

TEST_F(DisplayTest, ASheetShowsWhatWasPastedBeforeItsFirstPicture) {
  auto sheet = std::make_shared<Texture>(glm::ivec2(8));
  sheet->Paste(Bitmap({8, 8}, {255, 0, 0, 255}), {0, 0});
  // The patch covers rows -4 to 3, so the upper half turns blue and the lower half keeps its red.
  sheet->Paste(Bitmap({8, 8}, {0, 0, 255, 255}), {0, -4});
  Square({0, 0, 0}, kWhite, {.shader = "sprite", .properties = {{"_MainTex", sheet}}});
  const Bitmap picture = display.Screenshot();
  EXPECT_THAT(picture.At(50, 75), Shows(kBlue));
  EXPECT_THAT(picture.At(50, 85), Shows(kRed));
}

TEST_F(DisplayTest, APortraitFillsItsFrameAndKeepsItsColourAtTheEdges) {
  // Far from the origin, turned and inactive, the model has to be framed by its own extent. It
  // appears as a diamond whose tip reaches (32, 2), while the corner at (5, 5) stays clear.
  Node& model = Square({30, 40, 50}, kGreen).GetNode().SetRotation(Euler(0, 0, 45));
  model.SetActive(false);
  const Bitmap portrait = RenderPortrait(model, {.size = {64, 64}, .pitch = 0, .margin = 0});

  EXPECT_THAT(portrait.At(32, 2), Shows(kGreen));
  EXPECT_EQ(portrait.At(5, 5).a, 0);
  const auto edge =
      std::ranges::find_if(portrait.pixels, [](Pixel pixel) { return pixel.a > 0 && pixel.a < 255; });
  ASSERT_NE(edge, portrait.pixels.end());
  // A partly covered pixel keeps the full green and shows its coverage in alpha alone. Mixed with
  // the empty background it would be darker.
  EXPECT_EQ(edge->g, 255);
}

// The middle is 12 units from the eye, where the radius of 3 is 20 pixels.
TEST_F(DisplayTest, AClearingThinsWhatStandsBeforeItsMiddleAndWithinItsCircleAlone) {
  Square({-10, -10, 0}, kGreen, {.shader = "lit"}).GetNode().SetLocalScale({20, 20, 1});
  const auto thinnedShare = [&](Clearing clearing, float from, float to) {
    camera.clearing = clearing;
    const Bitmap picture = display.Screenshot();
    int inside = 0, thinned = 0;
    for (int y = 0; y < 160; ++y) {
      for (int x = 0; x < 90; ++x) {
        // Measured from pixel centres, in units of the 20-pixel radius. The picture's corners are
        // about 4.6 radii out, so an upper bound of 9 takes in the whole picture.
        const float distance = glm::distance(Vec2(x, y) + 0.5f, Vec2(45, 80)) / 20;
        if (distance < from || distance >= to) continue;
        ++inside;
        if (picture.At(x, y).g < 10) ++thinned;
      }
    }
    return static_cast<float>(thinned) / inside;
  };
  const Clearing behind{.center = {0, 0, 4}, .radius = 3, .strength = 1};
  EXPECT_NEAR(thinnedShare(behind, 0, 0.5f), 0.75f, 0.05f);
  EXPECT_EQ(thinnedShare(behind, 1, 9), 0);
  EXPECT_EQ(thinnedShare({.center = {0, 0, -2}, .radius = 3, .strength = 1}, 0, 9), 0) << "in front";
  EXPECT_EQ(thinnedShare({.center = {0, 0, 4}, .radius = 3, .strength = 0}, 0, 9), 0) << "off";
  EXPECT_NEAR(thinnedShare({.center = {0, 0, 4}, .radius = 3, .strength = 0.5f}, 0, 0.5f), 0.375f, 0.05f);
}

TEST_F(DisplayTest, EveryShippedShaderCompilesAndAMissingOneIsReported) {
  for (const auto& file : std::filesystem::directory_iterator(AssetPath("shaders"))) {
    const std::string name = file.path().stem();
    if (name != "common") Square({0, 0, 0}, kWhite, {.shader = name});
  }
  EXPECT_NO_THROW(display.DrawFrame());
  camera.clearing = {.center = {0, 0, 1}, .radius = 1, .strength = 1};
  EXPECT_NO_THROW(display.DrawFrame()) << "Those that thin are compiled again for a clearing";

  // Added last, because drawing throws while this square is in the scene.
  Square({0, 0, 0}, kWhite, {.shader = "missing"});
  EXPECT_THROW(display.DrawFrame(), UserError);
}

// The rectangle fills the lower right quarter of a 10 by 10 drawing. Stretched to 40 by 14 it
// starts at x = 5 * 4 = 20 and y = 5 * 1.4 = 7, so (20, 7) is red and (19, 7) is clear.
TEST_F(DisplayTest, StretchesADrawingToExactlyTheSizeAskedFor) {
  constexpr char kLowerRight[] = R"(<rect x="5" y="5" width="5" height="5" fill="#FF0000"/></svg>)";
  for (const std::string root :
       {R"(<svg width="10" height="10">)", R"(<svg viewBox="0 0 10 10" width="99">)"}) {
    const Bitmap bitmap = display.RasterizeSvg(root + kLowerRight, {40, 14});
    ASSERT_EQ(bitmap.size, glm::ivec2(40, 14));
    EXPECT_THAT(bitmap.At(39, 13), Shows(kRed)) << root;
    EXPECT_THAT(bitmap.At(20, 7), Shows(kRed)) << root;
    EXPECT_EQ(bitmap.At(19, 7).a, 0) << root;
  }
  EXPECT_THROW(display.RasterizeSvg("not a drawing", {4, 4}), UserError);
}

}  // namespace
}  // namespace pluvenna
