/*
 * Checks what a camera gathers for drawing, down to the triangles, without a device. A test places
 * nodes in the engine's scene, and Look has the fixture's camera fill one DrawList, from which the
 * calls, their order, their vertices or the totals are compared. Collecting sees changes to the
 * scene at once; only the removal of a destroyed node needs a step of the engine. The list is
 * filled anew by each look, so results of an earlier one must not be kept.
 */
#include <gmock/gmock.h>

#include "engine/graphics/camera.h"
#include "engine/graphics/contact_shadow.h"
#include "engine/graphics/geometry.h"
#include "engine/graphics/mesh_combiner.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "engine/scene/engine.h"

namespace pluvenna {
namespace {

using testing::ElementsAre;

MATCHER_P(IsNear, expected, "") { return glm::distance(arg, expected) < 0.01f; }

// `count` unit squares on top of each other, facing the camera.
std::shared_ptr<Mesh> Squares(int count = 1) {
  auto mesh = std::make_shared<Mesh>();
  for (int i = 0; i < count; ++i) AppendQuad(*mesh, Vec3(0), kRight / 2.0f, kUp / 2.0f, kWhite);
  return mesh;
}

class GraphicsTest : public testing::Test {
 protected:
  // Kind must be constructible from a mesh and a material. The default mesh is built anew for each
  // call, so squares placed without one share no vertices.
  template <class Kind = MeshRenderer>
  Kind& Place(Vec3 position, MaterialPtr with, MeshPtr mesh = Squares()) {
    return engine.Scene().AddChild("", position).Add<Kind>(std::move(mesh), std::move(with));
  }

  const DrawList& Look() {
    camera.Collect(list, 1);
    return list;
  }

  // Braces are evaluated from left to right, so Look refills the list before its triangles are
  // read. As plain function arguments the two could swap, and the count would come from the
  // previous look.
  std::pair<int, std::size_t> Cost() { return {Look().Statistics().drawCalls, list.Statistics().triangles}; }

  Engine engine;
  Camera& camera = engine.Scene().AddChild("camera", {0, 0, -10}).Add<Camera>();
  const MaterialPtr material = MakeMaterial({});
  DrawList list;
};

TEST_F(GraphicsTest, ACameraProjectsToCanvasUnitsAndCastsRaysBackThroughThem) {
  camera.fieldOfView = 90;
  // At 90 degrees and depth 10 the picture reaches 10 units up from its middle, over 960 canvas
  // units, so one world unit is 96: x = 540 + 5 * 96 = 1020 and y = 960 + 10 * 96 = 1920.
  EXPECT_THAT(camera.WorldToScreenPoint({0, 0, 0}), IsNear(Vec3(540, 960, 10)));
  EXPECT_THAT(camera.WorldToScreenPoint({5, 10, 0}), IsNear(Vec3(1020, 1920, 10)));
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -11}).z, 0);

  camera.GetNode().SetRotation(Euler(20, 15, 0));
  const Vec3 point{2, -3, 4};
  const Ray ray = camera.ScreenPointToRay(camera.WorldToScreenPoint(point));
  EXPECT_THAT(ray.At(glm::distance(ray.origin, point)), IsNear(point));
}

TEST_F(GraphicsTest, ACameraForPicturesNeverBecomesTheMainOne) {
  engine.Scene().AddChild().Add<Camera>().offscreen = true;
  EXPECT_EQ(Camera::Main(), &camera);
}

TEST_F(GraphicsTest, DrawsOnlyWhatCanBeSeen) {
  Place({0, 0, 0}, material);
  Place({6.1f, 0, 0}, material);  // Only its edge is in the picture.
  Place({7, 0, 0}, material);
  Place({0, 0, -12}, material);
  Place({0, 0, 0}, material).tint.a = 0;
  Place({0, 0, 0}, material).GetNode().SetActive(false);
  Place({0, 0, 0}, material).GetNode().layer = 3;
  // Only bit 0 is set, which drops the square on layer 3. The others lost are beyond the edge,
  // behind the camera at z -10, fully transparent or inactive.
  camera.cullingMask = 1;
  EXPECT_EQ(Cost().first, 2);
}

TEST_F(GraphicsTest, DrawsSolidsNearestFirstAndThenBlendsFarthestFirst) {
  const MaterialPtr glass = MakeMaterial({.blend = Blend::Alpha});
  Place({0, 0, 1}, glass);
  Place({0, 0, 2}, MakeMaterial({.order = 1}));
  Place({0, 0, 4}, material);
  Place({0, 0, 5}, glass);
  Place({0, 0, 3}, material);

  std::vector<float> depths;
  for (const DrawCall* call : Look().SortedCalls()) depths.push_back(call->model[3].z);
  // Order outranks depth: the solid at 2 is the nearest but has order 1, so it follows 3 and 4.
  // Blended squares come after the solids, 5 before 1.
  EXPECT_THAT(depths, ElementsAre(3, 4, 2, 5, 1));
}

TEST_F(GraphicsTest, ASkinFollowsItsBonesAndShapes) {
  const auto mesh = Squares();
  // The second pose undoes the offset (0, 1, 0) at which bone 1 was bound. With the tip at (4, 1,
  // 0), that bone moves a vertex by (4, 0, 0).
  mesh->bindPoses = {Mat4(1), Compose({0, -1, 0}, kNoRotation, Vec3(1))};
  mesh->vertices[1].bones = {1, 0};
  mesh->vertices[2].bones = {0, 1};
  // This is the share of the second bone: a quarter of 4 units takes x from 0.5 to 1.5.
  mesh->vertices[2].boneBlend = 0.25f;
  mesh->blendShapes = {{"wink", {{0, {0, 0, 2}}}}};
  auto& skin = Place<SkinnedMeshRenderer>({0, 0, 0}, material, mesh);
  skin.bones = {&skin.GetNode(), &skin.GetNode().AddChild("tip", {4, 1, 0})};
  skin.SetBlendShapeWeight(0, 50);

  const Mesh& bent = *Look().SortedCalls().at(0)->mesh;
  EXPECT_THAT(bent.vertices[0].position, IsNear(Vec3(-0.5f, -0.5f, 1)));
  EXPECT_THAT(bent.vertices[1].position, IsNear(Vec3(3.5f, 0.5f, 0)));
  EXPECT_THAT(bent.vertices[2].position, IsNear(Vec3(1.5f, 0.5f, 0)));

  // Its node is out of sight, but a bone reaches back into the picture.
  skin.GetNode().SetPosition({-9, 0, 0});
  // Vertex 1 follows the tip to x -5.5, while the unbent square would lie around -9. Bounds taken
  // from the node alone would lose the skin.
  EXPECT_EQ(Cost().first, 1);
}

TEST_F(GraphicsTest, SkinsAndShadowsMergeAndDistantSkinsAreCoarse) {
  for (const float depth : {0.0f, 1.0f, 100.0f}) {
    auto& skin = Place<SkinnedMeshRenderer>({0, 0, depth}, material, Squares(10));
    skin.farMesh = Squares(1);
    skin.GetNode().Add<ContactShadow>();
  }
  // All skins share one call and all shadows another. The two near skins keep 10 squares of 2
  // triangles, the one at depth 100 uses its far mesh, and a shadow takes 2 triangles.
  EXPECT_EQ(Cost(), std::pair(2, std::size_t{20 + 20 + 2 + 3 * 2}));
}

TEST_F(GraphicsTest, ASkinsFarSideIsLeftOutUnlessItsMaterialShowsBothSides) {
  auto& skin = Place<SkinnedMeshRenderer>({0, 0, 0}, material);
  EXPECT_EQ(Cost().second, 2u);
  skin.GetNode().SetLocalRotation(Euler(0, 180, 0));
  EXPECT_EQ(Cost().second, 0u);
  skin.material = MakeMaterial({.doubleSided = true});
  EXPECT_EQ(Cost().second, 2u);
}

TEST_F(GraphicsTest, AStaticCombinerMergesByMaterialAndStillCulls) {
  const MaterialPtr other = MakeMaterial({});
  const std::vector<Node*> sources{&Place({-1, 0, 0}, material).GetNode(), &Place({0, 0, 0}, other).GetNode(),
                                   &Place({1, 0, 0}, material).GetNode(),
                                   &Place({50, 0, 0}, material, Squares(1000)).GetNode()};
  sources[2]->SetLocalScale({-1, 1, 1});
  auto& combiner = engine.Scene().AddChild().Add<StaticCombiner>();
  // The second round hands in the same sources again, which must not double their triangles.
  for (int repeat = 0; repeat < 2; ++repeat) {
    combiner.Add(sources);
    combiner.Apply();
  }
  // The 1000 squares at x 50 share a material with two of the visible ones and still do not count,
  // so a merged mesh has to be culled in parts.
  EXPECT_EQ(Cost(), std::pair(2, std::size_t{6}));

  // A mirrored source must not be turned inside out.
  for (const DrawCall* call : list.SortedCalls()) {
    const auto corner = [&](std::size_t i) { return call->mesh->vertices[call->mesh->indices[i]].position; };
    // A call covers just its range of the indices, three to a triangle. The camera looks along +z,
    // so a front face needs a normal with negative z; a scale of -1 flips it unless the winding is
    // reversed too.
    for (std::size_t i = call->range.first; i < call->range.End(); i += 3) {
      EXPECT_LT(glm::cross(corner(i + 1) - corner(i), corner(i + 2) - corner(i)).z, 0);
    }
  }

  camera.GetNode().SetPosition({50, 0, -10});
  EXPECT_EQ(Cost(), std::pair(1, std::size_t{2000}));
}

TEST_F(GraphicsTest, ASkinnedCombinerKeepsItsShapeIndicesAsSourcesComeAndGo) {
  const auto face = Squares();
  face->blendShapes = {{"eyes", {}}, {"mouth", {}}};
  auto& first = Place<SkinnedMeshRenderer>({0, 0, 0}, material, face);
  auto& second = Place<SkinnedMeshRenderer>({1, 0, 0}, material, face);
  MeshRenderer& rigid = Place({2, 0, 0}, material);
  auto& combiner = engine.Scene().AddChild().Add<SkinnedCombiner>();
  for (Node* source : {&first.GetNode(), &rigid.GetNode(), &second.GetNode()}) {
    combiner.Add({&source, 1});
    combiner.Apply();
  }
  EXPECT_EQ(Cost(), std::pair(1, std::size_t{6}));

  first.GetNode().Destroy();
  rigid.GetNode().SetActive(false);
  engine.Step(0.1f);
  combiner.Apply();
  EXPECT_EQ(Cost(), std::pair(1, std::size_t{2}));

  ASSERT_EQ(combiner.ShapeMap().size(), 4u);
  EXPECT_EQ(combiner.ShapeMap()[3].source.Get(), &second.GetNode());
  // The destroyed face keeps its places 0 and 1, so 3 is still the mouth of the second face. Index
  // 0 has no living source and 4 is past the end, and both must be ignored.
  for (const int shape : {0, 3, 4}) combiner.SetBlendShapeWeight(shape, 70);
  EXPECT_EQ(second.BlendShapeWeight(0), 0);
  EXPECT_EQ(second.BlendShapeWeight(1), 70);
}

}  // namespace
}  // namespace pluvenna
