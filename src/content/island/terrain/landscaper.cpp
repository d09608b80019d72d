/*
 * Turns calls that describe a piece of the island into shapes to draw, navigation data and a plan
 * of trails and daisies, all gathered in one model. The ground added so far doubles as the height
 * map: OnGround searches it, and whatever is raised, put or sown takes its height from there. Two
 * private lists steer the sowing: the edges of land and water, and the strokes already taken. A
 * coast has to come first, because sowing and surf rocks use the front of the edges, and each step
 * sees just what earlier calls have recorded.
 */
#include "content/island/terrain/landscaper.h"

#include <algorithm>
#include <cmath>

#include "content/island/map.h"
#include "content/island/scenery/marks.h"
#include "content/island/scenery/stones.h"
#include "content/island/scenery/woodwork.h"
#include "content/kit/kit.h"
#include "core/nav_layer.h"

namespace pluvenna {
namespace {

// Deep enough to stay under water when a new piece overshoots its place.
constexpr float kLandBottom = map::kSeaLevel - 0.6f;
// Shared by what is drawn and by its walkway, so a bridge or a stair is as wide to walk on as it
// looks.
constexpr float kCrossingWidth = 1.7f;
// Only the coast of Land gets bays; the other natural outlines here have just the small wobble.
constexpr float kBayDepth = 0.5f;

template <class Visit>
void EachTriangle(const Shape& shape, Visit visit) {
  const auto corner = [&](size_t i) { return shape.vertices[shape.indices[i]].position; };
  for (size_t i = 0; i < shape.indices.size(); i += 3) visit(corner(i), corner(i + 1), corner(i + 2));
}

}  // namespace

// The piece number also starts the dice, so a new call that draws from them shifts the random
// choices of the calls after it.
Landscaper::Landscaper(int piece) : piece(piece), area(NAV_LAYER::OfLevel(piece)), dice(piece) {
  // What is kept clear reaches towards the camera, where even a flower would be in the way.
  const auto keepClear = [&](Vec3 place, float radius) {
    // A Vec2's y is world z, so the stroke reaches 0.7 towards the camera, which looks from the -z
    // side.
    taken.push_back({GroundOf(place), GroundOf(place) - Vec2(0, 0.7f), radius});
  };
  // Pieces past the end of kRidePads have no pad.
  if (piece < std::ssize(map::kRidePads)) {
    const Vec3 pad = map::kRidePads[piece];
    keepClear(pad, map::kRidePadHalfSize.x);
    model.navigation.AddBox(pad, map::kRidePadHalfSize * 2.0f, 0);
  }
  for (const map::Spot& spot : map::kSpots) {
    if (spot.activity == piece) keepClear(spot.Ahead(0.2f), 0.7f);
  }
}

// The coast is recorded before the bank, so that it stays at the front of `edges`. The pool is a
// real hole in the ground: OnGround finds no land there and falls back to sea level, which keeps
// sown things out of the water.
void Landscaper::Land(const Knots& coast, const Soil& soil, const std::optional<Pool>& pool) {
  const float height = Level();
  const Outline edge = Outline::Natural(coast, kBayDepth);
  AddCoast(edge, edge.Grown(0.1f));
  model.scenery += Cliff(edge, height, kLandBottom, soil);
  std::optional<Outline> bank;
  if (pool) {
    bank = Outline::Natural(pool->bank);
    edges.push_back(*bank);
    // Reversing the bank turns its cliff to face the pool. It goes 0.1 below the water, so no gap
    // shows at the waterline.
    model.scenery += Cliff(bank->Reversed(), height, pool->level - 0.1f, soil);
    model.water += PoolSurface(*bank, pool->level);
  }
  const Shape top = Plateau(edge, height, bank).Painted(soil.top);
  model.ground += top;
  AddFloor(top);
}

// The slope counts as ground for OnGround, but only the flat top becomes floor. The shallows start
// 0.68 out, short of the 0.8 where the sand meets the sea, so the two overlap.
void Landscaper::Beach(const Knots& coast) {
  const float height = Level();
  const Outline edge = Outline::Natural(coast);
  AddCoast(edge, edge.Grown(kBeachWidth * 0.85f));
  const Shape top = Plateau(edge, height).Painted(palette::kSand.WithAlpha(0));
  model.ground += top + BeachSlope(edge, height);
  AddFloor(top);
}

// Adds no floor, and has a height of its own instead of the piece's level. Call it after Land or
// Beach, or its outline becomes the coast that Scatter, SurfRocks and IsFree work with.
void Landscaper::Sandbank(const Knots& coast) {
  constexpr float kHeight = map::kSeaLevel + 0.2f;
  const Outline edge = Outline::Natural(coast);
  AddCoast(edge, edge.Grown(kBeachWidth * 0.75f));
  model.ground += Plateau(edge, kHeight).Painted(palette::kSand.WithAlpha(0)) + BeachSlope(edge, kHeight);
}

// RaiseGround bars the buried land for terraces and hills alike; adding the top as floor is all
// that sets a terrace apart.
void Landscaper::Terrace(const Knots& foot, float height, const Soil& soil) {
  AddFloor(RaiseGround(foot, height, soil));
}

void Landscaper::Hill(const Knots& foot, float height, const Soil& soil) { RaiseGround(foot, height, soil); }

// Needs ground to stand on: the foot takes its height from OnGround and its colour from the first
// ground vertex, which must exist. Both are read before the knoll itself joins the ground.
void Landscaper::Knoll(Vec3 top, float topRadius, float footRadius, Color color) {
  constexpr int kRings = 4, kSides = 18;
  const float foot = OnGround(GroundOf(top)).y;
  const Color footColor = model.ground.vertices.front().color;
  std::vector<Vec2> profile;
  for (int ring = 0; ring <= kRings; ++ring) {
    // The radius shrinks evenly while the height eases in and out. With radii 2 and 1, ring 1 of 4
    // has radius 1.75 but only about 16% of the rise, so the foot runs out gently into the land.
    profile.emplace_back(Lerp(footRadius, topRadius, 1.0f * ring / kRings),
                         Lerp(foot, top.y, SmoothStep(0, kRings, ring)));
  }
  // A last point on the axis closes the flat top.
  profile.emplace_back(0, top.y);
  Shape knoll = Lathe(profile, kSides).Gradient(footColor, color).At(top.x, 0, top.z);
  // The foot is lit like the meadow round it, so no seam shows.
  for (int side = 0; side < kSides; ++side) knoll.vertices[side].normal = kUp;
  model.ground += knoll;
  AddFloor(knoll);
}

// The sheet lies level, 0.03 above the ground at `source`, so the ground down to `brink` has to be
// about as high.
void Landscaper::Cascade(Vec2 source, Vec2 brink, float width, float foot) {
  const float level = OnGround(source).y + 0.03f;
  const Vec2 across(width / 2, 0), middle = (source + brink) / 2.0f;
  // The curve starts at one end of the brink and stops at the other. The side that closes it is
  // therefore straight and as wide as the fall.
  const Outline stream{
      Spline2D({brink + across, middle + across * 0.8f, source + across * 1.4f, source + Vec2(0, width),
                source - across * 1.4f, middle - across * 0.8f, brink - across})};
  model.water += Stream(stream, level) + Waterfall(Lifted(brink + Vec2(0, 0.02f), level), width, foot);
  // The stream is widest at the spring, 1.4 half widths to each side, which is the 0.7 of `width`
  // taken here.
  taken.push_back({source, brink, width * 0.7f});
  for (int i = -2; i <= 2; ++i) {
    // The five domes form a bow round the foot of the fall: the middle one is 0.66 in front of the
    // brink, the outer two 0.42.
    const Vec3 at(brink.x + i * width * 0.32f, foot, brink.y - 0.66f + 0.06f * i * i);
    const Shape spray = Dome(dice.Between(0.14f, 0.22f), 8, 2).Gradient(Color::Hex(0xD2F3F6), kWhite);
    Add(Glowing(Swaying(spray, 0.04f), 0.5f).At(at));
  }
}

// Each short span gets its own width, up to 12% off, so the edges look worn. IsFree reads these
// strokes, so trails must be laid before anything is sown.
void Landscaper::Trail(const Knots& course, float width) {
  const Knots line = Spline2D(course, 4);
  for (size_t i = 1; i < line.size(); ++i) {
    model.plan.trails.push_back({line[i - 1], line[i], width / 2 * dice.Between(0.88f, 1.12f)});
  }
}

// A stroke whose ends coincide is a disc.
void Landscaper::Clearing(Vec2 centre, float radius) {
  model.plan.trails.push_back({centre, centre, radius});
}

// Unlike trails, these strokes are not looked at by IsFree, so other things may be sown among the
// daisies.
void Landscaper::Daisies(Vec2 centre, float radius) {
  model.plan.daisies.push_back({centre, centre, radius});
}

void Landscaper::Bridge(Vec3 from, Vec3 to, Color railing) {
  constexpr float kArch = 0.32f;
  const Vec3 crown = (from + to) / 2.0f + kUp * kArch;
  const std::vector<Vec3> deck = Spline({from, crown, to}, 4);
  Add(Footbridge(deck, kCrossingWidth, railing));
  // The walkway follows the same points as the deck, so slimes go over the arch and not straight
  // through it.
  for (size_t i = 1; i < deck.size(); ++i) Walkway(deck[i - 1], deck[i], kCrossingWidth);
}

void Landscaper::Stairs(Vec3 bottom, Vec3 top, Color color) {
  Add(Steps(bottom, top, kCrossingWidth, color));
  Walkway(bottom, top, kCrossingWidth);
}

void Landscaper::SteppingStone(Vec3 from, Vec2 stone, Vec3 to) {
  // Wide enough to leave some ground once the slimes' radius is taken off.
  constexpr float kRadius = 0.75f;
  // The stone is 0.15 lower than the lower of its two neighbours.
  const Vec3 top = Lifted(stone, std::min(from.y, to.y) - 0.15f);
  // PutInSea lifts the shape by the sea level, so that is taken off here. The stone then stands on
  // kLandBottom and ends exactly at `top`.
  PutInSea(FlatStone(kRadius - 0.1f, top.y - kLandBottom, dice).At(0, kLandBottom - map::kSeaLevel, 0), stone,
           kRadius - 0.1f);
  AddFloor(Disc(kRadius, 8).At(top));
  // The stone's floor need not touch its neighbours, so links carry the slimes over the gaps.
  model.navigation.AddLink(from, top);
  model.navigation.AddLink(top, to);
}

// `from` and `to` must differ in x or z: the sideways direction comes from their horizontal
// course, and one of zero length cannot be normalized.
void Landscaper::Walkway(Vec3 from, Vec3 to, float width) {
  const Vec3 side = glm::normalize(glm::cross(kUp, to - from)) * (width / 2);
  model.navigation.AddTriangle(from - side, from + side, to + side, area);
  model.navigation.AddTriangle(from - side, to + side, to - side, area);
  taken.push_back({GroundOf(from), GroundOf(to), width / 2});
}

void Landscaper::Put(const Shape& shape, Vec2 at, float footprint) {
  const Vec3 foot = OnGround(at);
  Add(shape.At(foot));
  // Without a footprint nothing is barred or taken, so sown plants can be walked through, and Sow
  // has to reserve their room itself.
  if (footprint == 0) return;
  model.navigation.AddDisc(foot, footprint);
  taken.push_back({at, at, footprint});
}

void Landscaper::PutInSea(const Shape& shape, Vec2 at, float radius) {
  Add(shape.At(Lifted(at, map::kSeaLevel)));
  model.water += Ripples(at, radius);
}

void Landscaper::PutTargets(float radius, const std::function<Shape(float)>& make) {
  for (const map::Spot& spot : map::kSpots) {
    if (spot.activity != piece) continue;
    // The footprint is slim, so that the slime can come right up to its work.
    Put(make(spot.yaw), GroundOf(spot.Ahead(map::kTargetDistance + radius)), radius * 0.8f);
  }
}

void Landscaper::Fence(const Knots& posts, Color color) {
  std::vector<Vec3> feet;
  for (Vec2 post : Spline2D(posts, 2)) feet.push_back(OnGround(post));
  Add(RailFence(feet, color));
  for (size_t i = 1; i < feet.size(); ++i) {
    const Vec3 along = feet[i] - feet[i - 1];
    // One box for each span, centred on it with its long side along it. The angle is measured from
    // +z, so a span along +x gives 90 degrees.
    model.navigation.AddBox(feet[i] - along / 2.0f, {0.2f, glm::length(along)},
                            Degrees(std::atan2(along.x, along.z)));
  }
}

void Landscaper::Block(Vec2 centre, Vec2 size) {
  model.navigation.AddBox(OnGround(centre), size, 0);
  const float radius = std::min(size.x, size.y) / 2;
  // The largest stroke that fits in the box. A size of 3 by 1 gives radius 0.5 and ends 1 to
  // either side of the centre; only the corners stay free.
  taken.push_back({centre - size / 2.0f + radius, centre + size / 2.0f - radius, radius});
}

// Draws from the rectangle round the coast. IsFree throws out the places in the sea, and those use
// up tries too.
void Landscaper::Scatter(int count, const Maker& make) {
  const Rect extent = edges.front().Extent();
  Sow(count, make, [&] {
    return Vec2{dice.Between(extent.min.x, extent.max.x), dice.Between(extent.min.y, extent.max.y)};
  });
}

void Landscaper::Clump(Vec2 centre, float radius, int count, const Maker& make) {
  Sow(count, make, [&] {
    // The square root spreads the places evenly. A quarter of the draws fall within half the
    // radius, which is a quarter of the area; without it they would crowd the centre.
    const float angle = dice.Between(0, kTau), distance = radius * std::sqrt(dice.Between(0, 1));
    return centre + distance * Vec2(std::cos(angle), std::sin(angle));
  });
}

void Landscaper::SurfRocks(int count, Color color) {
  const Outline& coast = edges.front();
  while (count > 0) {
    const size_t corner = dice.Below(static_cast<int>(coast.corners.size()));
    // Corners that face away from the camera are drawn again and do not count.
    if (coast.Outward(corner).y > 0.2f) continue;
    const float radius = dice.Between(0.25f, 0.48f);
    // Bigger stones stand further out. The inner side is 0.2 - 0.4 * radius off the line, still
    // just positive at the largest radius, 0.48.
    const Vec2 at = coast.corners[corner] + coast.Outward(corner) * (0.2f + radius * 0.6f);
    Add(Rock(radius, dice, color).At(Lifted(at, map::kSeaLevel)));
    --count;
  }
}

// Heights are fixed now, so shape the ground first.
void Landscaper::Wander(const Knots& points) {
  for (Vec2 point : points) model.wanderPoints.push_back(OnGround(point));
}

float Landscaper::Level() const { return map::kLevels[piece]; }

// Goes through all ground triangles and keeps the highest hit, so a terrace wins over the meadow
// beneath it. Where there is no ground the answer is the sea level.
Vec3 Landscaper::OnGround(Vec2 at) const {
  float highest = map::kSeaLevel;
  EachTriangle(model.ground, [&](Vec3 a, Vec3 b, Vec3 c) {
    const auto weight = [&](Vec3 p, Vec3 q) {
      return (p.z - at.y) * (q.x - at.x) - (p.x - at.x) * (q.z - at.y);
    };
    // Each weight is twice the area, seen from above, of the triangle that `at` forms with the
    // side opposite a corner. Divided by their sum they blend the corner heights: equal weights on
    // heights 1, 1 and 2 give 1.33.
    const Vec3 weights(weight(b, c), weight(c, a), weight(a, b));
    const float sum = weights.x + weights.y + weights.z;
    // A sum of zero or less means a triangle that is upright or faces down. A negative weight
    // means `at` is outside; zero is kept, so points on a shared side are not lost.
    if (sum <= 0 || std::min({weights.x, weights.y, weights.z}) < 0) return;
    highest = std::max(highest, glm::dot(weights, Vec3(a.y, b.y, c.y)) / sum);
  });
  return Lifted(at, highest);
}

void Landscaper::AddFloor(const Shape& floor) {
  EachTriangle(floor, [&](Vec3 a, Vec3 b, Vec3 c) { model.navigation.AddTriangle(a, b, c, area); });
}

void Landscaper::AddCoast(const Outline& coast, const Outline& waterline) {
  constexpr float kMargin = 2;
  const Rect extent = coast.Extent();
  Rect& painted = model.plan.area;
  // The first coast replaces the initial rectangle, which would otherwise be merged into the
  // painted area. Later coasts only widen it.
  if (edges.empty()) painted = extent;
  painted = {glm::min(painted.min, extent.min - kMargin), glm::max(painted.max, extent.max + kMargin)};
  edges.push_back(coast);
  model.water += Shallows(waterline);
}

Shape Landscaper::RaiseGround(const Knots& foot, float height, const Soil& soil) {
  const Outline edge = Outline::Natural(foot);
  float lowest = height;
  // Must run before the new top joins the ground, or OnGround would find that top. Going 0.1 below
  // the lowest point of the foot leaves no gap on uneven land.
  for (Vec2 corner : edge.corners) lowest = std::min(lowest, OnGround(corner).y);
  edges.push_back(edge);
  model.scenery += Cliff(edge, height, lowest - 0.1f, soil);

  // Nobody may walk on the land that is now buried, nor squeeze against its cliff.
  constexpr float kHeadroom = 0.45f;
  const Shape top = Plateau(edge, height).Painted(soil.top);
  EachTriangle(top, [&](Vec3 a, Vec3 b, Vec3 c) {
    // The barred volume stops 0.45 below the new top, so that the top itself can still be floor.
    model.navigation.volumes.push_back({{a, b, c}, kLandBottom, height - kHeadroom, kNotWalkableArea});
  });
  model.ground += top;
  return top;
}

// The tries are shared: 5 plants get 60 between them. On crowded ground fewer than `count` are
// placed, without any notice.
void Landscaper::Sow(int count, const Maker& make, const std::function<Vec2()>& pick) {
  constexpr int kTriesEach = 12;
  constexpr float kElbowRoom = 0.2f;
  for (int tries = count * kTriesEach; count > 0 && tries > 0; --tries) {
    const Vec2 at = pick();
    if (!IsFree(at)) continue;
    Put(make(dice), at);
    taken.push_back({at, at, kElbowRoom});
    --count;
  }
}

// Free means inside the coast, off all strokes and trails, at least 0.2 from either side of any
// edge, and on ground above the sea. The height comes last because it searches the whole ground.
bool Landscaper::IsFree(Vec2 at) const {
  constexpr float kEdgeMargin = 0.2f;
  const auto covers = [&](const Stroke& stroke) {
    return DistanceToSegment(at, stroke.from, stroke.to) < stroke.radius;
  };
  const auto grazes = [&](const Outline& edge) { return std::abs(edge.Depth(at)) < kEdgeMargin; };
  return edges.front().Depth(at) > 0 && std::none_of(taken.begin(), taken.end(), covers) &&
         std::none_of(model.plan.trails.begin(), model.plan.trails.end(), covers) &&
         std::none_of(edges.begin(), edges.end(), grazes) && OnGround(at).y > map::kSeaLevel;
}

}  // namespace pluvenna
