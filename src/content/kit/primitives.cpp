/*
 * Builds meshes as vertices with normals, plus indices that join them in threes. Round shapes turn
 * a profile into rings through Spin, with normals worked out by Lathe or known beforehand in
 * SpinArc; flat outlines are turned anticlockwise and cut into triangles by Polygon, which
 * Extrusion reuses for its faces. Surfaces laid out as a grid are covered by JoinRows. Triangles
 * run clockwise as seen from the front, so the order of rows, columns and outline corners decides
 * which way a surface faces.
 */
#include "content/kit/primitives.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <span>
#include <utility>

#include "content/kit/curves.h"
#include "content/kit/noise.h"

namespace pluvenna {
namespace {

constexpr float kTiny = 1e-5f;

// Compares squares to spare a square root.
bool Coincide(Vec3 a, Vec3 b) { return glm::dot(a - b, a - b) < kTiny * kTiny; }

// Joins three existing points, unless they span no area.
void Join(Shape& shape, std::uint32_t a, std::uint32_t b, std::uint32_t c) {
  const Vec3 pa = shape.vertices[a].position, pb = shape.vertices[b].position,
             pc = shape.vertices[c].position;
  // Repeated points are normal input here. Where a row shrinks to a pole, one triangle of each
  // pair collapses and is dropped while the other closes the surface.
  if (Coincide(pa, pb) || Coincide(pb, pc) || Coincide(pc, pa)) return;
  shape.indices.insert(shape.indices.end(), {a, b, c});
}

// Covers points that were laid out in rows of `width`, left to right and bottom to top as seen from the
// front.
void JoinRows(Shape& shape, size_t width, bool wraps) {
  // Stops before the last row, which has none above it to join. The vertex count has to be a
  // multiple of width.
  for (size_t row = 0; row + width < shape.vertices.size(); row += width) {
    for (size_t column = 0; column < (wraps ? width : width - 1); ++column) {
      // In a row of 10 that wraps, column 9 joins column 0, so rings need no doubled seam.
      const size_t left = row + column, right = row + (column + 1) % width;
      Join(shape, left, left + width, right + width);
      Join(shape, left, right + width, right);
    }
  }
}

// The outward normal of the stretch from `a` to `b` of an anticlockwise outline; zero if it has no length.
Vec2 EdgeNormal(Vec2 a, Vec2 b) {
  const float length = glm::distance(a, b);
  // The direction turned a quarter clockwise: a profile running straight up, (0, 1), gives (1, 0),
  // away from the axis.
  return length < kTiny ? Vec2(0) : Vec2(b.y - a.y, a.x - b.x) / length;
}

// Spins profile points whose normals are already known.
Shape Spin(const std::vector<Vec2>& profile, const std::vector<Vec2>& normals, int sides) {
  Shape shape;
  for (size_t i = 0; i < profile.size(); ++i) {
    for (int side = 0; side < sides; ++side) {
      const float c = std::cos(kTau * side / sides), s = std::sin(kTau * side / sides);
      shape.vertices.push_back({{profile[i].x * c, profile[i].y, profile[i].x * s},
                                {normals[i].x * c, normals[i].y, normals[i].x * s}});
    }
  }
  JoinRows(shape, sides, true);
  return shape;
}

// On an arc the direction from the centre is the normal, so nothing has to be averaged from
// neighbours. The angles must rise, or the surface would face inwards.
Shape SpinArc(Vec2 centre, float radius, float fromDegrees, float toDegrees, int segments, int sides) {
  std::vector<Vec2> profile, normals;
  for (Vec3 direction : Arc(1, fromDegrees, toDegrees, segments)) {
    normals.emplace_back(direction);
    profile.push_back(centre + radius * Vec2(direction));
  }
  return Spin(profile, normals, sides);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

std::vector<Vec2> Anticlockwise(std::vector<Vec2> outline) {
  float area = 0;
  // The sum is twice the signed area. The square (0,0), (0,1), (1,1), (1,0) gives -2, so it runs
  // clockwise and is reversed.
  for (size_t i = 0; i < outline.size(); ++i) area += Cross(outline[i], outline[(i + 1) % outline.size()]);
  if (area < 0) std::reverse(outline.begin(), outline.end());
  return outline;
}

// Whether corner `at` of what is left of an anticlockwise outline can be cut off as a triangle.
bool IsEar(const std::vector<Vec2>& outline, const std::vector<std::uint32_t>& left, size_t at) {
  const size_t count = left.size();
  const Vec2 a = outline[left[(at + count - 1) % count]], b = outline[left[at]],
             c = outline[left[(at + 1) % count]];
  // The corner must turn left, and no other remaining point may lie in the triangle or on its
  // border. Points are compared by place, so a doubled corner does not block its own ear.
  return Cross(b - a, c - b) > 0 && std::none_of(left.begin(), left.end(), [&](std::uint32_t other) {
           const Vec2 p = outline[other];
           return p != a && p != b && p != c && Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 &&
                  Cross(a - c, p - c) >= 0;
         });
}

// Cutting the narrowest ear first keeps the triangles plump.
size_t NarrowestEar(const std::vector<Vec2>& outline, const std::vector<std::uint32_t>& left) {
  const size_t count = left.size();
  // If no corner qualifies, corner 0 is returned, so the loop in Polygon still loses a corner on
  // each pass and comes to an end.
  size_t best = 0;
  float narrowest = kInfinity;
  for (size_t i = 0; i < count; ++i) {
    const float width = glm::distance(outline[left[(i + count - 1) % count]], outline[left[(i + 1) % count]]);
    if (width < narrowest && IsEar(outline, left, i)) {
      best = i;
      narrowest = width;
    }
  }
  return best;
}

// Splits every triangle of a unit ball into four.
void Subdivide(Shape& ball) {
  std::map<std::pair<std::uint32_t, std::uint32_t>, std::uint32_t> middles;
  const auto middle = [&](std::uint32_t a, std::uint32_t b) {
    // The pair is sorted, so two triangles that share an edge get the same middle whichever way
    // they run along it. The size passed in is the index that the new vertex is about to take.
    const auto [entry, isNew] = middles.try_emplace(std::minmax(a, b), ball.vertices.size());
    if (isNew) {
      // Pushing the middle out to length 1 keeps the ball round and lets the position double as
      // the normal. Scaling therefore has to wait until after the last division.
      const Vec3 position = glm::normalize(ball.vertices[a].position + ball.vertices[b].position);
      ball.vertices.push_back({position, position});
    }
    return entry->second;
  };
  const std::vector<std::uint32_t> coarse = std::exchange(ball.indices, {});
  for (size_t i = 0; i < coarse.size(); i += 3) {
    const std::uint32_t a = coarse[i], b = coarse[i + 1], c = coarse[i + 2];
    const std::uint32_t ab = middle(a, b), bc = middle(b, c), ca = middle(c, a);
    // Three corner triangles and the one between them, in the winding of the old one.
    ball.indices.insert(ball.indices.end(), {a, ab, ca, b, bc, ab, c, ca, bc, ab, bc, ca});
  }
}

// A flat lid over one ring of a tube.
Shape Lid(std::span<const Vertex> ring) {
  Shape lid;
  // A fan from the first point, which suits the round rings of a tube. If the ring has shrunk to a
  // point, nothing is added.
  for (size_t i = 2; i < ring.size(); ++i) {
    if (!Coincide(ring[0].position, ring[i].position)) {
      lid.AddTriangle(ring[0].position, ring[i - 1].position, ring[i].position);
    }
  }
  return lid;
}

}  // namespace

Shape Lathe(const std::vector<Vec2>& profile, int sides) {
  std::vector<Vec2> normals;
  for (size_t i = 0; i < profile.size(); ++i) {
    // The two sides of a point are averaged for smooth shading. At the ends the point is paired
    // with itself, which adds zero. A doubled point works the same way: each copy sees just one
    // side, so the edge between them stays sharp.
    const Vec2 sum = EdgeNormal(profile[i == 0 ? 0 : i - 1], profile[i]) +
                     EdgeNormal(profile[i], profile[std::min(i + 1, profile.size() - 1)]);
    // A blunt pole is smooth, while the tip of a cone keeps the slope of its side.
    constexpr float kBluntSlope = 0.8f;
    const Vec2 normal = glm::length(sum) < kTiny ? Vec2(0, 1) : glm::normalize(sum);
    // A tip of radius 2 and height 1 has a normal with y of about 0.89 and is made to point
    // straight up; with radius 1 it is about 0.71 and keeps its slope.
    const bool isBluntPole = profile[i].x < kTiny && std::abs(normal.y) > kBluntSlope;
    normals.push_back(isBluntPole ? Vec2(0, glm::sign(normal.y)) : normal);
  }
  return Spin(profile, normals, sides);
}

Shape Sphere(float radius, int sides, int rings) { return SpinArc({0, 0}, radius, -90, 90, rings, sides); }

Shape Icosphere(float radius, int detail) {
  // Two poles and, between them, a belt of ten points that zigzags up and down.
  constexpr std::uint32_t kBelt = 10, kTop = 10, kBottom = 11;
  Shape ball;
  for (std::uint32_t i = 0; i < kBelt; ++i) {
    const bool upper = i % 2 == 0;
    const float angle = kTau * i / kBelt;
    // A height of half the belt's radius puts the twelve points at the corners of a regular
    // icosahedron.
    const Vec3 position = glm::normalize(Vec3(std::cos(angle), upper ? 0.5f : -0.5f, std::sin(angle)));
    ball.vertices.push_back({position, position});
    const std::uint32_t next = (i + 1) % kBelt, beyond = (i + 2) % kBelt;
    if (upper) ball.indices.insert(ball.indices.end(), {i, beyond, next, i, kTop, beyond});
    if (!upper) ball.indices.insert(ball.indices.end(), {i, next, beyond, i, beyond, kBottom});
  }
  // These must follow the belt, top first, because kTop and kBottom already name them as vertices
  // 10 and 11.
  for (float y : {1.0f, -1.0f}) ball.vertices.push_back({{0, y, 0}, {0, y, 0}});
  for (int i = 0; i < detail; ++i) Subdivide(ball);
  return ball.Scaled(radius);
}

Shape Blob(float radius, int seed, int detail) {
  constexpr float kLumpiness = 0.2f, kLumpsAcross = 1.4f;
  return Icosphere(1, detail).Warped([&](Vec3 position) {
    // The noise is read on the unit ball, so size does not change the pattern. A radius of 2 gives
    // a surface between 1.6 and 2.4 from the centre.
    return position * radius * (1 + kLumpiness * Noise(position * kLumpsAcross, seed));
  });
}

Shape Dome(float radius, int sides, int rings) { return SpinArc({0, 0}, radius, 0, 90, rings, sides); }

Shape Cylinder(float radius, float height, int sides) { return Frustum(radius, radius, height, sides); }

Shape Frustum(float bottomRadius, float topRadius, float height, int sides) {
  const Vec2 foot{bottomRadius, 0}, rim{topRadius, height};
  // Foot and rim are doubled to give the wall hard edges against both lids.
  return Lathe({{0, 0}, foot, foot, rim, rim, {0, height}}, sides);
}

// With a top radius of 0 the upper lid has no extent, and Join leaves it out.
Shape Cone(float radius, float height, int sides) { return Frustum(radius, 0, height, sides); }

Shape Capsule(float radius, float height, int sides) {
  constexpr int kRingsPerEnd = 2;
  // The straight part runs from radius to here: radius 0.5 and height 2 give a wall from 0.5 to
  // 1.5. The height should be at least twice the radius.
  const float top = height - radius;
  return SpinArc({0, radius}, radius, -90, 0, kRingsPerEnd, sides) +
         Lathe({{radius, radius}, {radius, top}}, sides) +
         SpinArc({0, top}, radius, 0, 90, kRingsPerEnd, sides);
}

// Running from the rim to the centre turns the normal up; the other order would face down.
Shape Disc(float radius, int sides) { return Lathe({{radius, 0}, {0, 0}}, sides); }

Shape Torus(float radius, float thickness, int sides, int tubeSides) {
  return SpinArc({radius, 0}, thickness, -180, 180, tubeSides, sides);
}

Shape Box(Vec3 size) {
  const float x = size.x / 2, y = size.y / 2;
  // Square corners are far too sharp for Extrusion's smoothing, so the box keeps hard edges.
  return Extrusion({{-x, -y}, {x, -y}, {x, y}, {-x, y}}, size.z);
}

Shape RoundedBox(Vec3 size, float radius, int steps) {
  // A ball cut into eighths that are pulled apart, so each cut has its row or column of points twice.
  const Vec3 core = glm::max(size / 2.0f - radius, Vec3(0));
  const size_t width = 4 * (steps + 1);
  Shape box;
  for (int half = 0; half < 2; ++half) {
    for (Vec3 rise : Arc(1, 90.0f * half - 90, 90.0f * half, steps)) {
      for (int quarter = 0; quarter < 4; ++quarter) {
        const Vec3 signs(quarter == 0 || quarter == 3 ? 1 : -1, half == 0 ? -1 : 1, quarter < 2 ? 1 : -1);
        // The arc has the radius of the ball at this height, so heading and rise.y together form a
        // normal of length 1.
        for (Vec3 heading : Arc(rise.x, 90.0f * quarter, 90.0f * quarter + 90, steps)) {
          const Vec3 normal(heading.x, rise.y, heading.y);
          box.vertices.push_back({core * signs + normal * radius, normal});
        }
      }
    }
  }
  JoinRows(box, width, true);
  const size_t quarter = width / 4, top = box.vertices.size() - width;
  // The grid leaves the bottom and top open. With steps 1 a row has 8 points and the bottom is
  // closed by 0, 2, 4 and 0, 4, 6; the top takes the reverse order to face up.
  for (size_t corner : {quarter, 2 * quarter}) {
    Join(box, 0, corner, corner + quarter);
    Join(box, top, top + corner + quarter, top + corner);
  }
  return box;
}

Shape Polygon(const std::vector<Vec2>& outline) {
  const std::vector<Vec2> corners = Anticlockwise(outline);
  Shape shape;
  for (Vec2 corner : corners) shape.vertices.push_back({Vec3(corner, 0), {0, 0, -1}});
  std::vector<std::uint32_t> left(corners.size());
  std::iota(left.begin(), left.end(), 0);
  while (left.size() >= 3) {
    const size_t ear = NarrowestEar(corners, left);
    // The ear comes before its predecessor, which turns the anticlockwise outline into clockwise
    // triangles that face -z. A pentagon takes three passes.
    Join(shape, left[ear], left[(ear + left.size() - 1) % left.size()], left[(ear + 1) % left.size()]);
    left.erase(left.begin() + ear);
  }
  return shape;
}

Shape Extrusion(const std::vector<Vec2>& outline, float depth, float bevel) {
  // Corners gentler than about 50 degrees are shaded as a curve.
  constexpr float kSmoothCosine = 0.64f;
  const std::vector<Vec2> corners = Anticlockwise(outline);
  const size_t count = corners.size();
  std::vector<Vec2> faceOutline;
  std::vector<Vertex> rim, faceEdge;
  for (size_t i = 0; i < count; ++i) {
    const Vec2 before = EdgeNormal(corners[(i + count - 1) % count], corners[i]);
    const Vec2 after = EdgeNormal(corners[i], corners[(i + 1) % count]);
    // The tiny addition keeps the sum from being zero where the outline doubles back on itself.
    const Vec2 mean = glm::normalize(before + after + Vec2(kTiny, 0));
    const bool smooth = glm::dot(before, after) > kSmoothCosine;
    faceOutline.push_back(corners[i] - mean * bevel);
    // A sharp corner gets two vertices with a normal each, a gentle one a single shared normal.
    // Rim and face edge grow together so that their rows match in width.
    for (Vec2 normal : smooth ? std::vector{mean} : std::vector{before, after}) {
      // The rim lies bevel behind the face but not past the middle, where it would cross its
      // mirror image. Depth 1 and bevel 0.2 put the face at -0.5 and the wall between -0.3 and
      // 0.3.
      rim.push_back({Vec3(corners[i], std::min(bevel - depth / 2, 0.0f)), Vec3(normal, 0)});
      faceEdge.push_back({Vec3(faceOutline.back(), -depth / 2), {0, 0, -1}});
    }
  }
  Shape slope{.vertices = rim};
  slope.vertices.insert(slope.vertices.end(), faceEdge.begin(), faceEdge.end());
  JoinRows(slope, rim.size(), true);
  const Shape front = Polygon(faceOutline).At(0, 0, -depth / 2) + (bevel > 0 ? slope : Shape());

  // The back row goes first, so that the wall's triangles face outwards.
  Shape wall = Shape{.vertices = rim}.Scaled(1, 1, -1) + Shape{.vertices = rim};
  JoinRows(wall, rim.size(), true);
  return front + wall + front.Scaled(1, 1, -1);
}

Shape Tube(const std::vector<Vec3>& path, float radius, int sides) {
  return TaperedTube(path, radius, radius, sides);
}

Shape TaperedTube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides) {
  return Tube(
      path, [&](float t) { return glm::mix(startRadius, endRadius, t); }, sides);
}

Shape Tube(const std::vector<Vec3>& path, const std::function<float(float)>& radius, int sides) {
  // Each ring is the one before it turned as little as possible, so the tube never twists.
  Shape tube;
  Quat frame = kNoRotation;
  // The path needs two points or more, for a heading and for the division by last.
  const size_t last = path.size() - 1;
  for (size_t i = 0; i <= last; ++i) {
    const Vec3 heading = glm::normalize(path[std::min(i + 1, last)] - path[i == 0 ? 0 : i - 1]);
    // Turns the current axis onto the new heading by the shortest way. Normalizing again stops
    // rounding errors from building up along a long path.
    frame = glm::normalize(Quat(frame * kUp, heading) * frame);
    // The share counts points, not distance, so unevenly spaced points taper unevenly.
    const float reach = radius(static_cast<float>(i) / last);
    for (int side = 0; side < sides; ++side) {
      const Vec3 normal = frame * Vec3(std::cos(kTau * side / sides), 0, std::sin(kTau * side / sides));
      tube.vertices.push_back({path[i] + normal * reach, normal});
    }
  }
  JoinRows(tube, sides, true);
  const std::span<const Vertex> rings(tube.vertices);
  // Both rings run the same way round, so the lid at the far end has to be turned over to face
  // out.
  return tube + Lid(rings.first(sides)) + Lid(rings.last(sides)).InsideOut();
}

// The two ends must differ, or the tube has no heading.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides) { return Tube({from, to}, radius, sides); }

Shape Sheet(int columns, int rows, const std::function<Vec3(float, float)>& at) {
  Shape sheet;
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      // A row has one point more than it has columns: 2 columns and 3 rows make 12 points. Normals
      // are left to Smooth, once the triangles exist.
      sheet.vertices.push_back({at(static_cast<float>(column) / columns, static_cast<float>(row) / rows)});
    }
  }
  JoinRows(sheet, columns + 1, false);
  return sheet.Smooth();
}

}  // namespace pluvenna
