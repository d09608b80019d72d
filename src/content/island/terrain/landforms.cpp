/*
 * Makes the meshes of land and water, largely from rings of vertices that run round an Outline.
 * Corners of neighbouring rings are joined by index, so the code relies on Grown() to keep their
 * number and order. Plateau, Turf and BeachSlope place vertices on the same corners, so pieces
 * made with one edge and height meet without a gap. Water vertices carry a reading in uv.x that
 * stands for the distance from the shore, and need not equal the true one.
 */
#include "content/island/terrain/landforms.h"

#include <algorithm>
#include <cmath>

#include "content/island/map.h"
#include "content/kit/kit.h"

namespace pluvenna {
namespace {

constexpr Color kSeaBed = Color::Hex(0xD9F7DC);

// Rings of vertices round an outline, from the innermost or highest on; `at` makes each vertex.
Shape Rings(size_t corners, int rings, const std::function<Vertex(size_t corner, int ring)>& at) {
  Shape shape;
  for (int ring = 0; ring < rings; ++ring) {
    for (size_t corner = 0; corner < corners; ++corner) shape.vertices.push_back(at(corner, ring));
  }
  const auto count = static_cast<std::uint32_t>(corners);
  for (std::uint32_t a = 0; a + count < shape.vertices.size(); ++a) {
    // The next corner in the same ring, wrapping at its end: with four corners, 6 is followed by
    // 7, and 7 by 4.
    const std::uint32_t b = a - a % count + (a + 1) % count;
    shape.indices.insert(shape.indices.end(), {a, b, b + count, a, b + count, a + count});
  }
  return shape;
}

// One line that takes in the hole through a slit where the two are closest.
std::vector<Vec2> Slit(const Outline& edge, const Outline& hole) {
  // The hole runs the other way round, so that the filled side stays on the same hand along the
  // whole line. Each loop repeats its first corner, so the slit is walked there and back: four
  // corners and four make ten points. The outer loop is rotated first, because the inner one looks
  // for the corner nearest to outer[0].
  std::vector<Vec2> outer = edge.corners, inner = hole.Reversed().corners;
  const auto byGap = [&](Vec2 a, Vec2 b) { return hole.Depth(a) < hole.Depth(b); };
  std::rotate(outer.begin(), std::max_element(outer.begin(), outer.end(), byGap), outer.end());
  const auto byDistance = [&](Vec2 a, Vec2 b) {
    return glm::distance(a, outer[0]) < glm::distance(b, outer[0]);
  };
  std::rotate(inner.begin(), std::min_element(inner.begin(), inner.end(), byDistance), inner.end());
  outer.push_back(outer.front());
  inner.push_back(inner.front());
  outer.insert(outer.end(), inner.begin(), inner.end());
  return outer;
}

Shape Turf(const Outline& edge, float top, const Soil& soil) {
  return Rings(edge.corners.size(), 3, [&](size_t corner, int ring) {
    const Vec2 at = edge.corners[corner], out = edge.Outward(corner);
    if (ring == 0) return Vertex{Lifted(at, top), kUp, soil.top.WithAlpha(1)};
    if (ring == 1) {
      return Vertex{Lifted(at + out * 0.11f, top - 0.06f), glm::normalize(Lifted(out, 1.2f)),
                    Lerp(soil.top, soil.lip, 0.4f).WithAlpha(1)};
    }
    // Long and short corners alternate to give a ragged hem. As long as Noise stays within 1, it
    // hangs at least 0.11 and hides the top of the strata at 0.1.
    const float hang = (corner % 2 == 0 ? 0.24f : 0.16f) + 0.05f * Noise(Lifted(at * 1.7f, top));
    return Vertex{Lifted(at + out * 0.12f, top - hang), Lifted(out, 0), soil.lip};
  });
}

Shape Strata(const Outline& edge, float top, float bottom, const Soil& soil) {
  constexpr float kThickness = 0.3f, kBatter = 0.055f, kUnderTurf = 0.1f;
  // Below the sea nobody counts layers.
  const float seen = top - std::max(bottom, map::kSeaLevel);
  const int layers = std::max(1, static_cast<int>(std::round(seen / kThickness)));
  Shape strata;
  for (int layer = 0; layer < layers; ++layer) {
    strata += Rings(edge.corners.size(), 2, [&](size_t corner, int ring) {
      // The foot of one layer and the head of the next get the same number, hence the same noise
      // and position. Their vertices are still separate, which keeps the colours from blending.
      const int border = layer + ring;
      const Vec2 at = edge.corners[corner];
      const float wave = border == 0 ? 0 : 0.07f * Noise(Lifted(at * 0.7f, border * 3.0f));
      // With the top 1.2 above the sea there are 4 layers, with borders at 1.1, 0.825, 0.55 and
      // 0.275 before the waves. The last border goes to `bottom` itself, however deep that is.
      const float y =
          border == layers ? bottom : top - kUnderTurf - (seen - kUnderTurf) * border / layers + wave;
      const float bulge =
          border == 0 ? 0 : kBatter * border + 0.09f * Noise(Lifted(at * 2.3f, border * 0.6f));
      return Vertex{Lifted(at + edge.Outward(corner) * bulge, y), kUp,
                    soil.strata[layer % soil.strata.size()]};
    });
  }
  return strata.Flat();
}

Vertex WaterAt(Vec2 ground, float level, float shoreDistance) {
  return {Lifted(ground, level), kUp, kSeaBed, {shoreDistance, 0}};
}

// A ring of sea water for each of `distances` from the shore, each reading as `readings` to the shader.
Shape SeaRings(const Outline& shore, const std::vector<float>& distances,
               const std::vector<float>& readings) {
  constexpr float kRise = 0.07f;
  std::vector<Outline> lines;
  for (float distance : distances) lines.push_back(shore.Grown(distance));
  return Rings(shore.corners.size(), static_cast<int>(lines.size()), [&](size_t corner, int ring) {
    // The water lies at sea level where the reading is kShallowsWidth and 0.07 higher where it is
    // 0, so it stays above the open sea and joins it at the rim.
    const float level = map::kSeaLevel + kRise * (1 - readings[ring] / kShallowsWidth);
    return WaterAt(lines[ring].corners[corner], level, readings[ring]);
  });
}

}  // namespace

Shape Plateau(const Outline& edge, float height, const std::optional<Outline>& hole) {
  Shape plateau = Polygon(hole ? Slit(edge, *hole) : edge.corners);
  // Polygon lays the line out in x and y, which are taken here as ground coordinates. Everything
  // but the position goes back to the defaults of Vertex.
  for (Vertex& vertex : plateau.vertices) vertex = {Lifted(Vec2(vertex.position), height)};
  return plateau;
}

Shape Cliff(const Outline& edge, float top, float bottom, const Soil& soil) {
  return Turf(edge, top, soil) + Strata(edge, top, bottom, soil);
}

Shape BeachSlope(const Outline& edge, float top) {
  constexpr Color kWetSand = Color::Hex(0xE6C78E, 0), kDrySand = palette::kSand.WithAlpha(0);
  const Outline damp = edge.Grown(kBeachWidth * 0.45f), drowned = edge.Grown(kBeachWidth * 2);
  const float drop = top - map::kSeaLevel;
  return Rings(edge.corners.size(), 3, [&](size_t corner, int ring) {
    if (ring == 0) return Vertex{Lifted(edge.corners[corner], top), kUp, kDrySand};
    if (ring == 1) {
      return Vertex{Lifted(damp.corners[corner], top - drop * 0.3f), kUp, Lerp(kDrySand, kWetSand, 0.6f)};
    }
    // The slope goes on under the sea to twice the drop, so its end is out of sight. It crosses
    // sea level at about 1.09 beach widths from the edge.
    return Vertex{Lifted(drowned.corners[corner], top - drop * 2), kUp, kWetSand};
  });
}

Shape Shallows(const Outline& shore) {
  // Starts 0.3 inside the shore, so that no gap opens along it.
  const std::vector<float> distances{-0.3f, kShallowsWidth};
  return SeaRings(shore, distances, distances);
}

Shape Ripples(Vec2 centre, float radius) {
  // The readings run ahead of the distances, so the look of a whole shallows fits into 1.3 units
  // round a small thing.
  return SeaRings(Outline::Circle(centre, radius, 14), {-radius / 2, 0.35f, 1.3f},
                  {-radius / 2, 0.5f, kShallowsWidth});
}

Shape Shoal(Vec2 centre, float radius) {
  constexpr float kShallowest = 1.7f;
  // The first ring shrinks to the centre. No reading is below 1.7, so a shoal is pale without
  // looking like a shore.
  const Shape shoal = SeaRings(Outline::Circle(centre, radius, 14), {-radius, -radius / 2, 0},
                               {kShallowest, kShallowest + 0.4f, kShallowsWidth});
  return shoal.Warped([](Vec3 at) { return at + Vec3(Noise(at * 0.35f, 1), 0, Noise(at * 0.35f, 2)); });
}

Shape PoolSurface(const Outline& bank, float level) {
  constexpr float kShelf = 0.9f, kShelfReading = 1.5f, kMiddleReading = 2.8f;
  const Outline shelf = bank.Grown(-kShelf);
  const Vec2 middle = bank.Extent().Center();
  return Rings(bank.corners.size(), 3, [&](size_t corner, int ring) {
    // All corners of this ring fall on one point, which makes a fan. The bank must therefore be
    // visible all round from the middle of its extent.
    if (ring == 0) return WaterAt(middle, level, kMiddleReading);
    return ring == 1 ? WaterAt(shelf.corners[corner], level, kShelfReading)
                     : WaterAt(bank.corners[corner], level, -0.1f);
  });
}

Shape Stream(const Outline& bank, float level) {
  const Vec2 middle = bank.Extent().Center();
  return Rings(bank.corners.size(), 2, [&](size_t corner, int ring) {
    return ring == 0 ? WaterAt(middle, level, 2) : WaterAt(bank.corners[corner], level, 0.2f);
  });
}

Shape Waterfall(Vec3 brink, float width, float foot) {
  constexpr float kThrow = 0.55f;
  constexpr int kColumns = 2, kRows = 5;
  Shape fall = Sheet(kColumns, kRows, [&](float u, float v) {
    // The water moves forward evenly but drops with the cube: halfway out it has fallen an eighth
    // of the height, so it leaves the brink level and ends steep.
    const float fallen = 1 - v, belly = u * (1 - u) * 0.4f;
    return Vec3(brink.x + (u - 0.5f) * width * (1 + 0.25f * fallen),
                Lerp(brink.y, foot, fallen * fallen * fallen), brink.z - (kThrow + belly) * fallen);
  });
  for (size_t i = 0; i < fall.vertices.size(); ++i) {
    // Rows hold kColumns + 1 = 3 vertices, so a remainder of 1 is the middle column. Another
    // number of columns would need another test.
    const bool inMidstream = i % (kColumns + 1) == 1;
    fall.vertices[i] = {fall.vertices[i].position, -kForward, kSeaBed, {inMidstream ? 2 : 0.25f, 0}};
  }
  return fall;
}

}  // namespace pluvenna
