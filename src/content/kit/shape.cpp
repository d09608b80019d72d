/*
 * Builds and alters indexed triangle geometry by value. Most operations copy the shape and change
 * the copy's vertices through WithEachVertex, while those that work by triangle read the faces of
 * the source with FaceAt. Where a triangle needs a colour or normal of its own, Unshared first
 * gives it private corners, so that position k in the index list is also vertex k. Warped and
 * Smooth both recompute normals in BlendNormals and differ there just in the keys they pass. The
 * index list must hold whole triangles, three entries each.
 */
#include "content/kit/shape.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>

#include "content/kit/noise.h"

namespace pluvenna {
namespace {

Vec3 UnitOrUp(Vec3 vector) {
  const float length = glm::length(vector);
  // A triangle without area has a zero cross product, and dividing by its length would give NaN
  // normals.
  return length > 1e-12f ? vector / length : kUp;
}

// A triangle's centre, and its normal scaled by twice its area.
struct Face {
  Vec3 centre;
  Vec3 area;
};

Face FaceAt(const Shape& shape, size_t firstIndex) {
  const Vec3 a = shape.vertices[shape.indices[firstIndex]].position;
  const Vec3 b = shape.vertices[shape.indices[firstIndex + 1]].position;
  const Vec3 c = shape.vertices[shape.indices[firstIndex + 2]].position;
  return {(a + b + c) / 3.0f, glm::cross(b - a, c - a)};
}

// Tells how far along `axis` a position lies, from 0 at one end of a shape to 1 at the other.
struct Extent {
  Extent(const Shape& shape, Vec3 axis) : axis(axis) {
    for (const Vertex& vertex : shape.vertices) {
      low = std::min(low, glm::dot(vertex.position, axis));
      high = std::max(high, glm::dot(vertex.position, axis));
    }
  }
  float Fraction(Vec3 position) const {
    // The length of `axis` cancels out. With low = -1 and high = 3, a position at 0 gives 0.25. A
    // shape with no extent along the axis gives 1 instead of dividing by zero.
    return high > low ? (glm::dot(position, axis) - low) / (high - low) : 1;
  }

  Vec3 axis;
  float low = kInfinity;
  float high = -kInfinity;
};

void ReverseWinding(Shape& shape) {
  for (size_t i = 0; i < shape.indices.size(); i += 3) std::swap(shape.indices[i + 1], shape.indices[i + 2]);
}

template <class Change>
Shape WithEachVertex(Shape shape, Change change) {
  for (Vertex& vertex : shape.vertices) change(vertex);
  return shape;
}

using GridKey = std::array<int, 3>;

// Rounding lets tiny float differences share a key: 0.5 and 0.50001 both give 1024. Coordinates
// must stay within about a million units for the cell to fit an int.
GridKey KeyOf(Vec3 vector) {
  constexpr float kCellsPerUnit = 2048;
  const glm::ivec3 cell(glm::round(vector * kCellsPerUnit));
  return {cell.x, cell.y, cell.z};
}

// Gives each point the mean normal of the faces that touch a point with the same key.
template <class Key>
void BlendNormals(Shape& shape, const std::vector<Key>& keys) {
  std::map<Key, Vec3> sums;
  for (const Key& key : keys) sums.emplace(key, Vec3(0));
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    const Vec3 area = FaceAt(shape, i).area;
    // Adding the unnormalised vectors weights each face by its area, so slivers hardly tilt the
    // result.
    for (size_t corner = i; corner < i + 3; ++corner) sums[keys[shape.indices[corner]]] += area;
  }
  for (size_t i = 0; i < keys.size(); ++i) shape.vertices[i].normal = UnitOrUp(sums[keys[i]]);
}

}  // namespace

Shape Shape::At(Vec3 offset) const {
  return WithEachVertex(*this, [&](Vertex& vertex) { vertex.position += offset; });
}

Shape Shape::Turned(Vec3 euler) const { return Transformed(glm::mat4_cast(Euler(euler))); }

// A zero direction counts as up and leaves the shape as it stands.
Shape Shape::Aimed(Vec3 direction) const {
  return Transformed(glm::mat4_cast(Quat(kUp, UnitOrUp(direction))));
}

Shape Shape::Scaled(Vec3 factors) const { return Transformed(Compose({}, kNoRotation, factors)); }

Shape Shape::Transformed(const Mat4& matrix) const {
  // The cofactors turn normals as the inverse transpose does, and exist for a flattening scale too.
  const glm::mat3 axes(matrix);
  const bool mirrors = glm::determinant(axes) < 0;
  // Scaling x by 2 turns the normal (1, 1, 0) into (1, 2, 0) before it is made unit length, as the
  // stretched surface needs. Cofactors carry the determinant's sign, so a mirroring matrix would
  // point normals inward without the -1.
  const glm::mat3 cofactors =
      glm::mat3(glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])) *
      (mirrors ? -1.0f : 1.0f);
  Shape result = WithEachVertex(*this, [&](Vertex& vertex) {
    vertex.position = axes * vertex.position + Vec3(matrix[3]);
    vertex.normal = UnitOrUp(cofactors * vertex.normal);
  });
  // Mirroring turns clockwise corners anticlockwise, which would leave the fronts facing inward.
  if (mirrors) ReverseWinding(result);
  return result;
}

Shape Shape::Paired() const { return *this + Mirrored(); }

Shape Shape::Around(int count) const {
  Shape result;
  for (int i = 0; i < count; ++i) result += TurnedY(360.0f * i / count);
  return result;
}

Shape Shape::Warped(const std::function<Vec3(Vec3)>& move) const {
  // Points that shared a place and a normal are one smooth surface, and must remain so.
  std::vector<std::pair<GridKey, GridKey>> keys;
  // The keys must be taken before the move. Including the normal keeps the two sides of a hard
  // edge apart.
  for (const Vertex& vertex : vertices) keys.emplace_back(KeyOf(vertex.position), KeyOf(vertex.normal));
  Shape result = WithEachVertex(*this, [&](Vertex& vertex) { vertex.position = move(vertex.position); });
  BlendNormals(result, keys);
  return result;
}

Shape Shape::Roughened(float amount, int seed, float bumpSize) const {
  return Warped([&](Vec3 position) {
    const Vec3 at = position / bumpSize;
    // Seed 0 uses noise 0, 1 and 2, and seed 1 uses 3, 4 and 5, so no two seeds share a channel.
    // The push depends on position alone, so coincident points stay together.
    return position + amount * Vec3(Noise(at, seed * 3), Noise(at, seed * 3 + 1), Noise(at, seed * 3 + 2));
  });
}

Shape Shape::Bent(float degrees) const {
  const float height = Extent(*this, kUp).high;
  if (degrees == 0 || height <= 0) return *this;
  // The line x = 0 keeps its length as it becomes an arc. Height 2 bent by 90 degrees gives radius
  // 1.27, and the top (0, 2, 0) lands at (1.27, 1.27, 0). Negative degrees curl towards -x.
  const float radius = height / Radians(degrees);
  return Warped([&](Vec3 position) {
    if (position.y <= 0) return position;
    const float angle = position.y / radius;
    const float reach = radius - position.x;
    return Vec3(radius - reach * std::cos(angle), reach * std::sin(angle), position.z);
  });
}

Shape Shape::Without(const std::function<bool(Vec3, Vec3)>& unwanted) const {
  constexpr auto kUnused = std::numeric_limits<std::uint32_t>::max();
  Shape result;
  std::vector<std::uint32_t> newIndex(vertices.size(), kUnused);
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Face face = FaceAt(*this, i);
    if (unwanted(face.centre, UnitOrUp(face.area))) continue;
    for (size_t corner = i; corner < i + 3; ++corner) {
      // A vertex is copied when a kept triangle first uses it. If 0, 2, 3 is all that stays of a
      // quad, it becomes 0, 1, 2 and vertex 1 is dropped.
      std::uint32_t& index = newIndex[indices[corner]];
      if (index == kUnused) {
        index = static_cast<std::uint32_t>(result.vertices.size());
        result.vertices.push_back(vertices[indices[corner]]);
      }
      result.indices.push_back(index);
    }
  }
  return result;
}

Shape Shape::Painted(Color color) const {
  return WithEachVertex(*this, [&](Vertex& vertex) { vertex.color = color; });
}

Shape Shape::Painted(const Painter& painter) const {
  return WithEachVertex(*this,
                        [&](Vertex& vertex) { vertex.color = painter(vertex.position, vertex.normal); });
}

Shape Shape::PaintedFaces(const Painter& painter) const {
  Shape result = Unshared();
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Face face = FaceAt(*this, i);
    const Color color = painter(face.centre, UnitOrUp(face.area));
    for (size_t corner = i; corner < i + 3; ++corner) result.vertices[corner].color = color;
  }
  return result;
}

Shape Shape::Gradient(Color from, Color to, Vec3 axis) const {
  const Extent extent(*this, axis);
  return Painted([&](Vec3 position, Vec3) { return Lerp(from, to, extent.Fraction(position)); });
}

Shape Shape::Striped(int count, Color first, Color second) const {
  return PaintedFaces([&](Vec3 centre, Vec3) {
    // Adding 1 keeps the value between 0.5 and 1.5, so the cast does not merge the wedges on
    // either side of zero. The count must be even for the colours to alternate across the seam at
    // -x.
    const float turns = std::atan2(centre.z, centre.x) / kTau + 1;
    return static_cast<int>(turns * count) % 2 == 0 ? first : second;
  });
}

Shape Shape::Banded(int count, Color first, Color second) const {
  const Extent extent(*this, kUp);
  return PaintedFaces([&](Vec3 centre, Vec3) {
    // A centre at the very top has fraction 1 and would fall in band `count`, so it is held to the
    // last band.
    return std::min(static_cast<int>(extent.Fraction(centre) * count), count - 1) % 2 == 0 ? first : second;
  });
}

Shape Shape::Mottled(float amount, int seed) const {
  Dice dice(seed);
  Shape result = Unshared();
  for (size_t i = 0; i < indices.size(); i += 3) {
    const float factor = 1 + dice.Between(-amount, amount);
    for (size_t corner = i; corner < i + 3; ++corner) {
      Color& color = result.vertices[corner].color;
      for (float* channel : {&color.r, &color.g, &color.b}) *channel = std::min(*channel * factor, 1.0f);
    }
  }
  return result;
}

Shape Shape::Flat() const {
  Shape result = Unshared();
  for (size_t i = 0; i < indices.size(); i += 3) {
    const Vec3 normal = UnitOrUp(FaceAt(*this, i).area);
    for (size_t corner = i; corner < i + 3; ++corner) result.vertices[corner].normal = normal;
  }
  return result;
}

Shape Shape::Smooth() const {
  std::vector<GridKey> keys;
  // Keys without normals merge the sides of hard edges, unlike those in Warped.
  for (const Vertex& vertex : vertices) keys.push_back(KeyOf(vertex.position));
  Shape result = *this;
  BlendNormals(result, keys);
  return result;
}

Shape Shape::InsideOut() const {
  Shape result = WithEachVertex(*this, [](Vertex& vertex) { vertex.normal = -vertex.normal; });
  ReverseWinding(result);
  return result;
}

Shape Shape::TwoSided() const { return *this + InsideOut(); }

Shape Shape::Bound(int bone) const {
  return WithEachVertex(*this, [&](Vertex& vertex) { vertex.bones.fill(static_cast<std::uint16_t>(bone)); });
}

Shape& Shape::operator+=(const Shape& other) {
  // Appending a vector's own range to itself is not allowed, and the index loop would chase its
  // own growth, so a copy is added.
  if (&other == this) return *this += Shape(other);
  const auto first = static_cast<std::uint32_t>(vertices.size());
  vertices.insert(vertices.end(), other.vertices.begin(), other.vertices.end());
  for (std::uint32_t index : other.indices) indices.push_back(first + index);
  return *this;
}

void Shape::AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color) {
  const Vec3 normal = UnitOrUp(glm::cross(b - a, c - a));
  for (Vec3 corner : {a, b, c}) {
    indices.push_back(static_cast<std::uint32_t>(vertices.size()));
    vertices.push_back({corner, normal, color});
  }
}

void Shape::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color) {
  // The diagonals give one normal for both triangles, even when the four corners are not quite in
  // a plane.
  const Vec3 normal = UnitOrUp(glm::cross(c - a, d - b));
  // The indices go in first, while the vertex count is still the number that corner `a` will get.
  for (int corner : {0, 1, 2, 0, 2, 3}) {
    indices.push_back(static_cast<std::uint32_t>(vertices.size() + corner));
  }
  for (Vec3 corner : {a, b, c, d}) vertices.push_back({corner, normal, color});
}

std::shared_ptr<Mesh> Shape::ToMesh() const { return std::make_shared<Mesh>(Mesh{vertices, indices}); }

Shape Shape::Unshared() const {
  Shape result;
  result.vertices.reserve(indices.size());
  for (std::uint32_t index : indices) result.vertices.push_back(vertices[index]);
  result.indices.resize(indices.size());
  std::iota(result.indices.begin(), result.indices.end(), 0);
  return result;
}

}  // namespace pluvenna
