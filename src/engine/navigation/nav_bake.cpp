// Recast's pipeline, from triangles through voxels and polygons to a Detour mesh.
#include <recastnavigation/DetourAlloc.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>

#include "engine/navigation/detour.h"

namespace pluvenna {
namespace {

// Thin layers keep feet on the ground.
constexpr float kCellHeight = 0.02f;
// The two height figures are world units, while the names ending in Cells count voxels across the
// ground.
constexpr float kHeightSampleSpacing = 0.45f;
constexpr float kHeightError = 0.03f;
constexpr float kOutlineErrorCells = 1.3f;
constexpr float kLongestEdge = 4;
// Counted in cells of area: at the default cell size of 0.15, 400 cells cover 9 square units and 4
// cover 0.09.
constexpr int kSmallestRegionCells = 4;
constexpr int kMergedRegionCells = 400;
constexpr float kLinkSnapRadius = 1.2f;
// A polygon's flags are an unsigned short with one bit for each area, hence 16.
constexpr std::size_t kMostAreas = 16;

template <class T>
using RecastPtr = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded, const char* problem) {
  if (!succeeded) throw std::runtime_error(std::string("The navigation mesh cannot be built: ") + problem);
}

class Baker {
 public:
  // Keeps references only, so all three arguments must outlive the baker. `flagAreas` is an output
  // that grows as areas are met.
  Baker(const NavGeometry& geometry, const NavSettings& settings, std::vector<int>& flagAreas)
      : geometry(geometry), settings(settings), flagAreas(flagAreas) {}

  // Each step consumes what the one before left in `field`, `polygons` and `detail`, so the order
  // is fixed.
  void Bake(dtNavMesh& mesh) {
    Voxelise();
    MarkVolumes();
    Polygonise();
    Assemble(mesh);
  }

 private:
  static int Layers(float height) { return static_cast<int>(std::lround(height / kCellHeight)); }
  int Cells(float length) const { return static_cast<int>(std::lround(length / settings.cellSize)); }
  // Id 1 gives flag 1 and id 3 gives flag 4. Id 0 must not come here, as the shift would be
  // negative.
  static unsigned short FlagOf(unsigned char id) { return static_cast<unsigned short>(1u << (id - 1)); }

  // Recast keeps id 0 for ground that cannot be walked on, so an area's id is its flag's number plus one.
  unsigned char IdOf(int area) {
    if (area == kNotWalkableArea) return RC_NULL_AREA;
    // Areas get flags in order of first use: if 0 comes first and 2 next, their ids are 1 and 2,
    // and a repeated area finds its old id.
    const std::size_t flag = std::find(flagAreas.begin(), flagAreas.end(), area) - flagAreas.begin();
    if (flag == flagAreas.size()) flagAreas.push_back(area);
    Require(flag < kMostAreas, "too many areas");
    return static_cast<unsigned char>(flag + 1);
  }

  void Voxelise() {
    Require(!geometry.triangles.empty(), "no ground");
    Vec3 low = geometry.triangles.front().a;
    Vec3 high = low;
    for (const auto& [a, b, c, area] : geometry.triangles) {
      low = glm::min(glm::min(low, a), glm::min(b, c));
      high = glm::max(glm::max(high, a), glm::max(b, c));
    }
    // A margin of one cell on each side: ground 3 units wide becomes 3.3, which is 22 cells of
    // 0.15.
    low -= settings.cellSize;
    high += settings.cellSize;

    rcHeightfield solid;
    Require(rcCreateHeightfield(&context, solid, Cells(high.x - low.x), Cells(high.z - low.z), &low.x,
                                &high.x, settings.cellSize, kCellHeight),
            "out of memory");
    const float leastUpright = std::cos(Radians(settings.maxSlopeDegrees));
    for (const auto& [a, b, c, area] : geometry.triangles) {
      const Vec3 normal = glm::cross(b - a, c - a);
      // The absolute value accepts either winding, and scaling by the length saves normalising. At
      // 50 degrees the upright share must be at least about 0.643.
      const bool gentle = std::abs(normal.y) >= leastUpright * glm::length(normal);
      // Steep triangles are still rasterised, because they fill space and limit the headroom of
      // ground below them. Their area is not looked up, so it uses no flag on their account.
      Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, gentle ? IdOf(area) : RC_NULL_AREA, solid),
              "out of memory");
    }

    const int height = Layers(settings.agentHeight);
    const int climb = Layers(settings.maxClimb);
    // Has to run on the solid field, since the compact one is built from spans and areas as they
    // stand by then.
    rcFilterWalkableLowHeightSpans(&context, height, solid);
    Require(rcBuildCompactHeightfield(&context, height, climb, solid, *field), "out of memory");
    // A voxel's top lies above the surface that it holds, by half a layer on average.
    field->bmin[1] -= kCellHeight / 2;
  }

  // Obstacles are marked before the ground is worn back by the agent's radius, other areas after.
  void MarkVolumes() {
    const auto mark = [this](bool obstacles) {
      for (const auto& [outline, bottom, top, area] : geometry.volumes) {
        // The first pass takes only obstacles and the second only the rest, each in the order
        // added, so where volumes of one pass overlap the later one wins.
        if ((area == kNotWalkableArea) != obstacles) continue;
        // Recast skips spans that are already unwalkable, so a volume cannot bring steep or
        // worn-away ground back.
        rcMarkConvexPolyArea(&context, &outline.front().x, static_cast<int>(outline.size()), bottom, top,
                             IdOf(area), *field);
      }
    };
    mark(true);
    // The default radius of 0.3 wears away two cells of 0.15, which lets queries treat an agent as
    // a point.
    Require(rcErodeWalkableArea(&context, Cells(settings.agentRadius), *field), "out of memory");
    mark(false);
  }

  void Polygonise() {
    const RecastPtr<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    // Each call reads the result of those before it, and the chain stops at the first failure.
    Require(
        rcBuildDistanceField(&context, *field) &&
            rcBuildRegions(&context, *field, 0, kSmallestRegionCells, kMergedRegionCells) &&
            rcBuildContours(&context, *field, kOutlineErrorCells, Cells(kLongestEdge), *contours) &&
            rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *polygons) &&
            rcBuildPolyMeshDetail(&context, *polygons, *field, kHeightSampleSpacing, kHeightError, *detail),
        "the ground cannot be cut into polygons");
    Require(polygons->npolys > 0, "no walkable ground");
    // Recast leaves the flags at zero, and Detour's filters reject a polygon without a matching
    // flag, so unset flags would make the whole mesh unusable.
    for (int i = 0; i < polygons->npolys; ++i) polygons->flags[i] = FlagOf(polygons->areas[i]);
  }

  void Assemble(dtNavMesh& mesh) {
    dtNavMeshCreateParams params = Surface();

    const std::size_t links = geometry.links.size();
    // Looked up even when there are no links, so the jump area always takes one of the 16 flags.
    const unsigned char jumpId = IdOf(kJumpArea);
    std::vector<Vec3> ends;
    // Detour reads six floats a link, start and then end, which this flat list provides.
    for (const auto& [start, end] : geometry.links) ends.insert(ends.end(), {start, end});
    const std::vector<float> radii(links, kLinkSnapRadius);
    const std::vector<unsigned short> flags(links, FlagOf(jumpId));
    const std::vector<unsigned char> ids(links, jumpId);
    const std::vector<unsigned char> directions(links, DT_OFFMESH_CON_BIDIR);
    params.offMeshConCount = static_cast<int>(links);
    // An empty list has no front element to point at.
    params.offMeshConVerts = links ? &ends.front().x : nullptr;
    params.offMeshConRad = radii.data();
    params.offMeshConFlags = flags.data();
    params.offMeshConAreas = ids.data();
    params.offMeshConDir = directions.data();

    unsigned char* data = nullptr;
    int size = 0;
    // The parameters only point into the vectors above and the Recast meshes, which must all live
    // until this call has copied them into one block.
    Require(dtCreateNavMeshData(&params, &data, &size), "too many polygons");
    const bool adopted = dtStatusSucceed(mesh.init(data, size, DT_TILE_FREE_DATA));
    // With DT_TILE_FREE_DATA the mesh frees the block itself once it has adopted it. Otherwise it
    // is freed here, before Require throws.
    if (!adopted) dtFree(data);
    Require(adopted, "out of memory");
  }

  dtNavMeshCreateParams Surface() const {
    dtNavMeshCreateParams params{};
    params.verts = polygons->verts;
    params.vertCount = polygons->nverts;
    params.polys = polygons->polys;
    params.polyFlags = polygons->flags;
    params.polyAreas = polygons->areas;
    params.polyCount = polygons->npolys;
    params.nvp = polygons->nvp;
    params.detailMeshes = detail->meshes;
    params.detailVerts = detail->verts;
    params.detailVertsCount = detail->nverts;
    params.detailTris = detail->tris;
    params.detailTriCount = detail->ntris;
    params.walkableHeight = settings.agentHeight;
    params.walkableRadius = settings.agentRadius;
    // Detour uses this as the vertical reach when it attaches link ends, so it takes the snap
    // radius instead of `settings.maxClimb`. The climb limit was already applied to the voxels.
    params.walkableClimb = kLinkSnapRadius;
    params.cs = settings.cellSize;
    params.ch = kCellHeight;
    params.buildBvTree = true;
    rcVcopy(params.bmin, polygons->bmin);
    rcVcopy(params.bmax, polygons->bmax);
    return params;
  }

  const NavGeometry& geometry;
  const NavSettings& settings;
  std::vector<int>& flagAreas;
  // False turns off Recast's logging and timers.
  rcContext context{false};
  RecastPtr<rcCompactHeightfield> field{rcAllocCompactHeightfield(), rcFreeCompactHeightfield};
  RecastPtr<rcPolyMesh> polygons{rcAllocPolyMesh(), rcFreePolyMesh};
  RecastPtr<rcPolyMeshDetail> detail{rcAllocPolyMeshDetail(), rcFreePolyMeshDetail};
};

}  // namespace

// Fills the mesh and its flag table together: entry n of `flagAreas` is the area behind flag bit
// n. An exception can leave the table partly filled.
void BakeNavMesh(const NavGeometry& geometry, const NavSettings& settings, NavMesh::Detour& detour) {
  Baker(geometry, settings, detour.flagAreas).Bake(detour.mesh);
}

}  // namespace pluvenna
