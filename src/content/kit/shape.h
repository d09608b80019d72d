// A piece of geometry being modelled. Every model of the game is a sum of shapes:
//
//   Shape tree = Cylinder(0.1f, 0.8f).Painted(palette::kBark) +
//                Blob(0.6f, seed).Gradient(palette::kLeafDark, palette::kLeaf).At(0, 1.1f, 0);
//
// A shape is a value. Each operation returns a changed copy, so one part can be placed many times.
// The shapes to start from are in primitives.h.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/graphics/mesh.h"

namespace pluvenna {

class Shape {
 public:
  using Painter = std::function<Color(Vec3 position, Vec3 normal)>;

  // Placing. Turns are in degrees, and turns and scales are about the origin.
  Shape At(Vec3 offset) const;
  Shape At(float x, float y, float z) const { return At({x, y, z}); }
  Shape Turned(Vec3 euler) const;
  Shape TurnedX(float degrees) const { return Turned({degrees, 0, 0}); }
  Shape TurnedY(float degrees) const { return Turned({0, degrees, 0}); }
  Shape TurnedZ(float degrees) const { return Turned({0, 0, degrees}); }
  // Turns the shape's +y axis towards `direction`.
  Shape Aimed(Vec3 direction) const;
  Shape Scaled(Vec3 factors) const;
  Shape Scaled(float x, float y, float z) const { return Scaled({x, y, z}); }
  Shape Scaled(float factor) const { return Scaled(Vec3(factor)); }
  Shape Transformed(const Mat4& matrix) const;

  // Repeating.
  Shape Mirrored() const { return Scaled(-1, 1, 1); }
  // The shape and its mirror image in x: ears, wings, legs.
  Shape Paired() const;
  // `count` copies spread evenly about the y axis: petals, spokes, posts.
  Shape Around(int count) const;

  // Deforming. Flat faces stay flat and smooth ones smooth.
  Shape Warped(const std::function<Vec3(Vec3)>& move) const;
  // Pushes points about by up to `amount`, in bumps roughly `bumpSize` across.
  Shape Roughened(float amount, int seed = 0, float bumpSize = 0.5f) const;
  // Curls the part above y = 0 towards +x, by `degrees` at its top: horns, tails, palm trunks.
  Shape Bent(float degrees) const;
  // Drops the triangles for which `unwanted(centre, normal)` holds.
  Shape Without(const std::function<bool(Vec3 centre, Vec3 normal)>& unwanted) const;

  // Colouring. A shape starts white.
  Shape Painted(Color color) const;
  Shape Painted(const Painter& painter) const;
  // One colour for each triangle, asked at its centre, so borders are crisp.
  Shape PaintedFaces(const Painter& painter) const;
  // From the shape's lowest point to its highest, or along any other axis.
  Shape Gradient(Color from, Color to, Vec3 axis = kUp) const;
  // `count` alternating wedges about the y axis: awnings, balloons, swim rings.
  Shape Striped(int count, Color first, Color second) const;
  // `count` alternating bands along the y axis; the shape needs rings at their borders.
  Shape Banded(int count, Color first, Color second) const;
  // Lightens or darkens each triangle by up to `amount`, which gives facets some life.
  Shape Mottled(float amount, int seed = 0) const;

  // Shading.
  Shape Flat() const;
  // Blends the normals of all points that coincide.
  Shape Smooth() const;
  Shape InsideOut() const;
  Shape TwoSided() const;

  // Makes the whole shape follow one bone of a skinned renderer.
  Shape Bound(int bone) const;

  Shape& operator+=(const Shape& other);
  friend Shape operator+(Shape left, const Shape& right) {
    left += right;
    return left;
  }

  // Adds one flat face, whose corners run clockwise as seen from its front.
  void AddTriangle(Vec3 a, Vec3 b, Vec3 c, Color color = kWhite);
  void AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, Color color = kWhite);

  int TriangleCount() const { return static_cast<int>(indices.size() / 3); }
  // Still open to change, so that bind poses and blend shapes can be added.
  std::shared_ptr<Mesh> ToMesh() const;

  std::vector<Vertex> vertices;
  std::vector<std::uint32_t> indices;

 private:
  Shape Unshared() const;
};

}  // namespace pluvenna
