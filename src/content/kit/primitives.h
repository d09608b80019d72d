// The shapes that models start from. All are white and smooth-shaded where they are round.
// Balls, boxes, rings and extrusions are centred on the origin; what has a foot stands on y = 0.
// `sides` is the number of segments about the y axis and decides the triangle count.
#pragma once

#include <functional>
#include <vector>

#include "content/kit/shape.h"

namespace pluvenna {

// Spins a profile of (radius, y) points, listed from bottom to top, about the y axis.
// A point given twice makes a sharp edge; a radius of 0 closes that end.
Shape Lathe(const std::vector<Vec2>& profile, int sides = 12);

Shape Sphere(float radius, int sides = 10, int rings = 6);
// An evenly meshed ball of 20, 80 or 320 triangles for `detail` 0, 1 or 2.
Shape Icosphere(float radius, int detail = 1);
// A lumpy ball: foliage, clouds and, made Flat, rocks.
Shape Blob(float radius, int seed = 0, int detail = 1);
// The upper half of a ball, open underneath.
Shape Dome(float radius, int sides = 10, int rings = 3);
Shape Cylinder(float radius, float height, int sides = 10);
Shape Frustum(float bottomRadius, float topRadius, float height, int sides = 10);
Shape Cone(float radius, float height, int sides = 10);
// `height` includes both round ends.
Shape Capsule(float radius, float height, int sides = 8);
// Faces up.
Shape Disc(float radius, int sides = 12);
// Lies flat. `thickness` is the radius of its cross-section.
Shape Torus(float radius, float thickness, int sides = 14, int tubeSides = 6);

Shape Box(Vec3 size);
// 44 triangles with `steps` 1, which reads as round at the player's distance; 140 with 2.
Shape RoundedBox(Vec3 size, float radius, int steps = 1);

// A flat outline in the x-y plane, facing -z. It may be concave and run either way round.
Shape Polygon(const std::vector<Vec2>& outline);
// The same outline given `depth` along z, its faces drawn in by `bevel` for a plump edge.
Shape Extrusion(const std::vector<Vec2>& outline, float depth, float bevel = 0);

// A closed tube through `path`, of one radius, tapering, or of `radius(t)` for t from 0 to 1.
Shape Tube(const std::vector<Vec3>& path, float radius, int sides = 6);
Shape TaperedTube(const std::vector<Vec3>& path, float startRadius, float endRadius, int sides = 6);
Shape Tube(const std::vector<Vec3>& path, const std::function<float(float t)>& radius, int sides = 6);
// A straight tube: struts, ropes, handles.
Shape Rod(Vec3 from, Vec3 to, float radius, int sides = 5);

// A sheet of `at(u, v)` for u and v from 0 to 1. Seen from its front, u runs right and v up.
Shape Sheet(int columns, int rows, const std::function<Vec3(float u, float v)>& at);

}  // namespace pluvenna
