/*
 * Turns the piece models into meshes, one ground texture and the shared materials. Each piece is
 * modelled, mapped to its atlas tile and painted on its own thread, then BakeAll gathers the
 * results in order. Get does this work on its first call and hands out the same result from then
 * on.
 */
#include "content/island/island_meshes.h"

#include <algorithm>
#include <future>

#include "content/island/terrain/outline.h"
#include "engine/graphics/lighting.h"

namespace pluvenna {
namespace {

// Twelve tiles for ten pieces, so two stay free.
constexpr glm::ivec2 kAtlasTiles{4, 3};
static_assert(kAtlasTiles.x * kAtlasTiles.y >= map::kPieceCount);

// True shadows would fall behind the things that cast them, where the camera cannot see them.
constexpr Vec3 kShadowSlant{1.2f, 1, 0.25f};

// Tiles fill row by row: piece 6 lands in column 2 of row 1, and piece 9 in column 1 of row 2.
glm::ivec2 TileOf(int piece) { return {piece % kAtlasTiles.x, piece / kAtlasTiles.x}; }

struct BakedPiece {
  IslandMeshes::Piece meshes;
  Bitmap paint;
};

BakedPiece Bake(int piece) {
  PieceModel model = ModelPiece(piece);
  const Rect area = model.plan.area;
  for (Vertex& vertex : model.ground.vertices) {
    // Maps the piece's area onto its tile. The middle of piece 6 gets (2 + 0.5) / 4 = 0.625 and (1
    // + 0.5) / 3 = 0.5. Ground outside the area would take its paint from a neighbouring tile.
    vertex.uv =
        (Vec2(TileOf(piece)) + (GroundOf(vertex.position) - area.min) / area.Size()) / Vec2(kAtlasTiles);
  }
  const Shape scenery = WithoutUnseenFaces(model.scenery);
  // The fields are filled from left to right, so the moves happen before PaintGround runs. It may
  // therefore use only the parts of the model that were not moved. It gets the whole scenery, with
  // the unseen faces still in it.
  return {{.ground = model.ground.ToMesh(),
           .scenery = scenery.ToMesh(),
           .water = model.water.ToMesh(),
           .silhouette = (model.ground + scenery).Painted(kWhite).ToMesh(),
           .spinners = std::move(model.spinners),
           .navigation = std::move(model.navigation),
           .wanderPoints = std::move(model.wanderPoints),
           .area = area},
          PaintGround(model.plan, model.ground, model.scenery, Lighting{}.sunDirection * kShadowSlant)};
}

IslandMeshes BakeAll() {
  // Baking touches nothing but its own piece, so all ten are made side by side.
  std::array<std::future<BakedPiece>, map::kPieceCount> baking;
  for (int piece = 0; piece < map::kPieceCount; ++piece) {
    // The explicit policy starts a thread at once. The default one may put the work off until
    // `get`, which would bake the pieces one after another.
    baking[piece] = std::async(std::launch::async, Bake, piece);
  }

  IslandMeshes island;
  Bitmap atlas(kAtlasTiles * kGroundPaintSize);
  for (int piece = 0; piece < map::kPieceCount; ++piece) {
    // Waits for this piece, and throws here whatever its baking threw. Only this thread writes to
    // the atlas.
    BakedPiece baked = baking[piece].get();
    atlas.Paste(baked.paint, TileOf(piece) * kGroundPaintSize);
    island.pieces[piece] = std::move(baked.meshes);
  }
  const TexturePtr paint = std::make_shared<Texture>(std::move(atlas));
  const TexturePtr detail = std::make_shared<Texture>("island/ground_detail", glm::ivec2(512),
                                                      Sampling{.repeat = true, .mipmaps = true});
  // After the scenery, whose pixels are far cheaper.
  island.groundMaterial =
      MakeMaterial({.shader = "ground", .order = 1, .properties = {{"_Paint", paint}, {"_Detail", detail}}});
  return island;
}

}  // namespace

const IslandMeshes& IslandMeshes::Get() {
  // Other threads that call this during the first bake wait for it. Bake must therefore never call
  // Get, or it would wait for itself.
  static const IslandMeshes island = BakeAll();
  return island;
}

const MaterialPtr& SceneryMaterial() {
  static const MaterialPtr material = MakeMaterial({.shader = "scenery"});
  return material;
}

// Drops a face when its normal points away from all four directions, or is at right angles to
// them. Any view between the four is a positive mix of them, so it cannot see such a face either.
// A normal of {0, 0, 1} scores -1.06 and -0.65 and goes, while {1, 0, 0} scores 0.47 on two of
// them and stays.
Shape WithoutUnseenFaces(const Shape& shape) {
  // Towards the camera from the horizon and from the lower corners of its widest view.
  constexpr std::array<Vec3, 4> kExtremes{
      {{-0.47f, 0, -1.06f}, {0.47f, 0, -1.06f}, {-0.47f, 1.13f, -0.65f}, {0.47f, 1.13f, -0.65f}}};
  return shape.Without([&](Vec3, Vec3 normal) {
    return std::none_of(kExtremes.begin(), kExtremes.end(),
                        [&](Vec3 toEye) { return glm::dot(normal, toEye) > 0; });
  });
}

}  // namespace pluvenna
