// Lays out one piece of the island. What is seen and what can be walked on are made by the same calls, so
// the two cannot drift apart. Shape the land first, then place the landmarks, and scatter last.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "content/island/piece_model.h"
#include "content/island/terrain/landforms.h"
#include "content/kit/noise.h"

namespace pluvenna {

class Landscaper {
 public:
  using Knots = std::vector<Vec2>;
  // Makes one plant or stone of a kind, standing on the origin.
  using Maker = std::function<Shape(Dice&)>;

  struct Pool {
    Knots bank;
    float level;
  };

  // Keeps the piece's ride pad and activity spots clear.
  explicit Landscaper(int piece);

  // Land that rises out of the sea.
  void Land(const Knots& coast, const Soil& soil, const std::optional<Pool>& pool = std::nullopt);
  void Beach(const Knots& coast);
  // Sand at the foot of a cliff, which is only for looking at.
  void Sandbank(const Knots& coast);
  // Higher ground on the land. Slimes walk on a terrace and never on a hill.
  void Terrace(const Knots& foot, float height, const Soil& soil);
  void Hill(const Knots& foot, float height, const Soil& soil);
  // A walkable mound with a flat top.
  void Knoll(Vec3 top, float topRadius, float footRadius, Color color);
  // A spring at `source` whose water runs to `brink` and falls to the height `foot`.
  void Cascade(Vec2 source, Vec2 brink, float width, float foot);

  void Trail(const Knots& course, float width = 0.9f);
  void Clearing(Vec2 centre, float radius);
  void Daisies(Vec2 centre, float radius);

  // Ways across. Each end lies on ground, of this piece or of an earlier one.
  void Bridge(Vec3 from, Vec3 to, Color railing);
  void Stairs(Vec3 bottom, Vec3 top, Color color);
  void SteppingStone(Vec3 from, Vec2 stone, Vec3 to);
  // Lets slimes walk on something that was added as scenery.
  void Walkway(Vec3 from, Vec3 to, float width);

  // Stands `shape` on the ground. Slimes walk round its `footprint` radius, if it has one.
  void Put(const Shape& shape, Vec2 at, float footprint = 0);
  void PutInSea(const Shape& shape, Vec2 at, float radius);
  // Stands what a slime works on at each of the piece's activity spots; `make` is given the spot's yaw.
  void PutTargets(float radius, const std::function<Shape(float yaw)>& make);
  void Fence(const Knots& posts, Color color);
  // Adds a shape that is already in its place.
  void Add(const Shape& shape) { model.scenery += shape; }
  void AddSpinner(PieceModel::Spinner spinner) { model.spinners.push_back(std::move(spinner)); }
  void Block(Vec2 centre, Vec2 size);
  // Nothing is scattered here, but slimes may come.
  void KeepClear(Vec2 centre, float radius) { taken.push_back({centre, centre, radius}); }

  // Small things that slimes walk through, on free ground: anywhere, or in a clump.
  void Scatter(int count, const Maker& make);
  void Clump(Vec2 centre, float radius, int count, const Maker& make);
  // Stones in the surf along the side of the coast that the camera sees.
  void SurfRocks(int count, Color color);

  void Wander(const Knots& points);

  float Level() const;
  Vec3 OnGround(Vec2 at) const;
  PieceModel Finish() && { return std::move(model); }

 private:
  void AddFloor(const Shape& floor);
  void AddCoast(const Outline& coast, const Outline& waterline);
  Shape RaiseGround(const Knots& foot, float height, const Soil& soil);
  void Sow(int count, const Maker& make, const std::function<Vec2()>& pick);
  bool IsFree(Vec2 at) const;

  int piece;
  int area;
  Dice dice;
  PieceModel model;
  // The first is the coast.
  std::vector<Outline> edges;
  std::vector<Stroke> taken;
};

}  // namespace pluvenna
