/*
 * Measures solids built with the mesh kit: their signed volume is compared with the exact formula,
 * and their vertex normals with the faces around them. A second test warps a box and looks at its
 * normals.
 */
#include "content/kit/kit.h"

#include <gtest/gtest.h>

namespace pluvenna {
namespace {

// Positive only for a closed surface whose triangles all face outwards. It is measured from a point well
// off the origin, so that a missing face shows.
float Volume(const Shape& shape) {
  const auto corner = [&](size_t i) { return shape.vertices[shape.indices[i]].position + Vec3(3, 5, 7); };
  float sum = 0;
  for (size_t i = 0; i < shape.indices.size(); i += 3) {
    // The triangle and the reference point span a tetrahedron with six times its signed volume
    // here. Triangles facing the other way subtract.
    sum += glm::dot(corner(i), glm::cross(corner(i + 1), corner(i + 2)));
  }
  return sum / 6;
}

bool NormalsAgreeWithFaces(const Shape& shape) {
  // The flat copy has one vertex for each index, so its vertex i carries the face normal for index
  // i.
  const Shape flat = shape.Flat();
  for (size_t i = 0; i < shape.indices.size(); ++i) {
    // Written as a negated comparison so that a normal that is not a number fails too.
    if (!(glm::dot(shape.vertices[shape.indices[i]].normal, flat.vertices[i].normal) > 0)) return false;
  }
  return true;
}

TEST(MeshKit, SolidsAreClosedAndFaceOutwards) {
  constexpr float kBall = 4 * kPi / 3;
  // An L of area 3, a 2 by 2 square without one corner, so a depth of 2 gives the volume 6.
  const std::vector<Vec2> concave{{0, 0}, {0, 2}, {1, 2}, {1, 1}, {2, 1}, {2, 0}};
  const struct {
    const char* name;
    Shape shape;
    // The volume of the ideal solid. The capsule of length 9 and radius 0.5 is a cylinder of
    // length 8, 2 pi, plus a ball of an eighth of kBall.
    float volume;
  } cases[] = {
      {"sphere", Sphere(1, 32, 16), kBall},
      {"icosphere", Icosphere(1, 2), kBall},
      {"cylinder", Cylinder(1, 2, 32), 2 * kPi},
      {"cone", Cone(1, 3, 32), kPi},
      {"capsule", Capsule(0.5f, 9, 32), 2 * kPi + kBall / 8},
      {"torus", Torus(2, 0.5f, 32, 16), kPi * kPi},
      {"box", Box({1, 2, 3}), 6},
      {"rounded box", RoundedBox({1, 2, 3}, 0.1f, 2), 6},
      {"concave extrusion", Extrusion(concave, 2), 6},
      {"bevelled extrusion", Extrusion(concave, 2, 0.05f), 6},
      {"rod pointing down", Rod({0, 2, 0}, {0, 0, 0}, 1, 32), 2 * kPi},
      {"curved tube", Tube(Arc(2, 0, 180, 24), 0.5f, 32), kPi * kPi / 2},
      {"mirrored pair", Box({1, 1, 1}).At(2, 0, 0).Paired(), 2},
      {"stretched and turned", Sphere(1, 32, 16).Scaled(3, 1, 1).Turned({20, 30, 40}), 3 * kBall},
  };
  for (const auto& [name, shape, volume] : cases) {
    // The margin of 5 percent leaves room for what facets and bevels cut off.
    EXPECT_NEAR(Volume(shape), volume, 0.05f * volume) << name;
    EXPECT_TRUE(NormalsAgreeWithFaces(shape)) << name;
  }
}

TEST(MeshKit, WarpingKeepsSharpEdgesSharp) {
  const Shape stretched = Box({1, 1, 1}).Warped([](Vec3 position) { return position * Vec3(1, 4, 2); });
  for (const Vertex& vertex : stretched.vertices) {
    const Vec3 size = glm::abs(vertex.normal);
    // Each normal must still lie along one axis. One blended across an edge would have a largest
    // component of about 0.71.
    EXPECT_NEAR(std::max({size.x, size.y, size.z}), 1, 1e-4f);
  }
}

}  // namespace
}  // namespace pluvenna
