// Paths and outlines to feed to Tube, Lathe, Polygon and Extrusion.
#pragma once

#include <vector>

#include "base/math.h"

namespace pluvenna {

// A smooth curve through `knots`, with `steps` segments between each two.
std::vector<Vec3> Spline(const std::vector<Vec3>& knots, int steps = 3);
std::vector<Vec2> Spline2D(const std::vector<Vec2>& knots, int steps = 3);
// The same, closed into a loop.
std::vector<Vec2> Loop(const std::vector<Vec2>& knots, int steps = 3);

// Part of a circle in the x-y plane; 0 degrees is +x and 90 is +y.
std::vector<Vec3> Arc(float radius, float fromDegrees, float toDegrees, int segments = 8);
// A spring that climbs from y = 0.
std::vector<Vec3> Helix(float radius, float height, float turns, int segmentsPerTurn = 8);

// Outlines are centred on the origin and upright, except the leaf, whose stalk is at the origin.
std::vector<Vec2> EllipseOutline(float width, float height, int corners = 12);
std::vector<Vec2> StarOutline(float outerRadius, float innerRadius, int tips = 5);
std::vector<Vec2> HeartOutline(float width, int corners = 20);
std::vector<Vec2> LeafOutline(float width, float length, int cornersPerSide = 4);

}  // namespace pluvenna
