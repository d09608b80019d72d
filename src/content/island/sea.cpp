/*
 * Computes two repeating textures and the sea's mesh, then puts them on a new child node together
 * with a trigger volume. The textures, mesh and materials are function statics, made on first use
 * and shared by later calls, while the node and its components are new for each call. WaterArea
 * and the setter hold plain pointers to components of the same node, so those must keep their
 * addresses as more are added.
 */
#include "content/island/sea.h"

#include <cmath>

#include "content/island/map.h"
#include "content/island/terrain/landforms.h"
#include "content/kit/kit.h"
#include "engine/graphics/mesh_renderer.h"
#include "engine/physics/collider.h"
#include "engine/scene/node.h"
#include "world/objects/water_material_switcher.h"
#include "world/objects/water_property_block_setter.h"

namespace pluvenna {
namespace {

// After the land, which hides much of it.
constexpr int kDrawOrder = 10;

// A square tile whose channels are `shade(uv)`.
template <class Shade>
TexturePtr Tile(int size, Shade shade) {
  Bitmap bitmap({size, size});
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      // The coordinates stop at (size - 1) / size, since a texel at 1 would repeat the one at 0
      // and show as a seam.
      const Vec3 channels = glm::clamp(shade(Vec2(x, y) / static_cast<float>(size)), 0.0f, 1.0f);
      bitmap.At(x, y) = Pixel(channels * 255.0f, 255);
    }
  }
  return std::make_shared<Texture>(std::move(bitmap), Sampling{.repeat = true, .mipmaps = true});
}

// A net of crests round rounded cells, with a glint at the heart of each.
TexturePtr RippleTile() {
  constexpr int kCells = 5;
  constexpr float kRounding = 7;
  Dice dice(3);
  std::vector<Vec2> hearts;
  for (int i = 0; i < kCells * kCells; ++i) {
    // One heart lies in each cell, in units of cells. The braces matter: they fix the order of the
    // two draws, which parentheses would leave open.
    hearts.push_back(Vec2{i % kCells + dice.Between(0.1f, 0.9f), i / kCells + dice.Between(0.1f, 0.9f)});
  }
  return Tile(256, [&](Vec2 uv) {
    float sum = 0, strongest = 0, nearest = kInfinity;
    for (Vec2 heart : hearts) {
      Vec2 offset = glm::abs(uv * float{kCells} - heart);
      // Measures across the tile's edge where that is shorter: an offset of 4.7 becomes 0.3, so
      // the pattern repeats without a seam.
      offset = glm::min(offset, float{kCells} - offset);
      // The heart of a point's own cell is at most 0.9 away on each axis, 1.8 in sum, so one heart
      // at least gets past this line and `sum` cannot stay 0.
      if (offset.x + offset.y > 2) continue;
      const float pull = std::exp(-kRounding * glm::length(offset));
      sum += pull;
      strongest = std::max(strongest, pull);
      nearest = std::min(nearest, glm::length(offset));
    }
    // Red is 0 where one heart outweighs the rest and 1.8 * 0.5 = 0.9 midway between two. Green
    // falls from 1 at a heart to 0 at a distance of 0.45 cells.
    return Vec3(1.8f * (1 - strongest / sum), 1 - nearest * 2.2f, 0);
  });
}

// Three unrelated sums of waves that each fit the tile a whole number of times.
TexturePtr SwellTile() {
  return Tile(64, [](Vec2 uv) {
    const auto wave = [&](float x, float y, float phase) {
      return std::sin(kTau * (x * uv.x + y * uv.y) + phase);
    };
    return 0.5f + 0.15f * Vec3(wave(1, 2, 0) + wave(3, -2, 1) + wave(-2, 5, 4),
                               wave(2, -1, 2) + wave(-1, 4, 3) + wave(5, 2, 5),
                               wave(1, 1, 1) + wave(-1, 2, 5) + 0.6f * wave(3, 1, 2));
  });
}

Shape OpenWater() {
  // The sky's backdrop stands on the far edge.

  Shape sea = Sheet(6, 8, [](float u, float v) {
    // Squaring v packs the rows towards the near edge: the first of eight covers 1/64 of the
    // depth, the last 15/64.
    return Vec3((u - 0.5f) * 2 * map::kHorizon, map::kSeaLevel, Lerp(-90, map::kHorizon, v * v));
  });
  for (Vertex& vertex : sea.vertices) vertex.uv.x = kShallowsWidth;
  // Pale water gives away where land will rise.
  for (Vec3 shoal : {Vec3{-10, -5.5f, 5},
                     {16.5f, -1, 5.5f},
                     {8.6f, -11, 6},
                     {-2.4f, -15, 5},
                     {-9.6f, -17, 4.6f},
                     {2.2f, -22.4f, 5},
                     {-13, 9, 7}}) {
    sea += Shoal(Vec2(shoal), shoal.z);
  }
  return sea;
}

}  // namespace

const MaterialPtr& WaterMaterial() {
  static const MaterialPtr material = MakeMaterial({.shader = "water", .order = kDrawOrder});
  return material;
}

WaterPropertyBlockSetter& BuildSea(Node& parent) {
  static const TexturePtr ripples = RippleTile(), swells = SwellTile();
  static const MeshPtr surface = OpenWater().ToMesh();
  // After the shallows too, for the same reason.
  static const MaterialPtr material = MakeMaterial({.shader = "water", .order = kDrawOrder + 1});

  Node& sea = parent.AddChild("Sea");
  auto& water = sea.Add<WaterPropertyBlockSetter>();
  water.waterRenderers = {&sea.Add<MeshRenderer>(surface, material)};
  water.waterColor = palette::kSea;
  water.borderColor = kWhite;
  water.waterTex = ripples;
  water.distortionTex = swells;
  water.waterTile = Vec2(1 / 7.5f);
  water.distortionTile = Vec2(1 / 23.0f);
  water.textureVisibility = 0.34f;
  water.waterHeight = map::kSeaLevel;
  water.waterDeep = kShallowsWidth;
  water.waterDepthParam = 0.46f;
  water.waterMinAlpha = 0.3f;
  water.borderWidth = 0.36f;
  water.moveDirection = {0.12f, -0.1f};

  constexpr float kDepth = 10;
  sea.tag = kWaterTag;
  // Lowering the centre by half the depth puts the top of the box exactly at sea level.
  sea.Add<BoxCollider>(Vec3(2 * map::kHorizon, kDepth, 2 * map::kHorizon),
                       kUp * (map::kSeaLevel - kDepth / 2))
      .isTrigger = true;
  sea.Add<WaterArea>().waterProperties = &water;
  return water;
}

}  // namespace pluvenna
