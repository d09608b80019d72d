/*
 * Folds a paper boat and airplane from flat triangles and sends them round closed routes. Route
 * turns knots into a timed spline, and Lap turns a route into a looping clip that moves the item's
 * node while its child "model" sways, so the two motions add up. The boat first plays "Surface",
 * which ends where its lap begins and fires the event that reaches BoatTrailOn. Both items start
 * inactive, and BuildPaperItems hands their controllers to the game.
 */
#include <cmath>
#include <span>

#include "content/effects/effect_kit.h"
#include "content/island/map.h"
#include "content/kit/kit.h"
#include "content/offers/offers.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "world/offers/paper_items.h"

namespace pluvenna {
namespace {

// In units a second: slow enough to be tapped.
constexpr float kBoatSpeed = 0.8f;
constexpr float kAirplaneSpeed = 2.2f;
constexpr float kSurfacingTime = 3;
constexpr const char* kTrailOnEvent = "BoatTrailOn";

// A closed, smooth route through some knots, travelled at an even pace.
struct Route {
  Curve<Vec3> path;
  float lapTime;

  static Route Through(std::span<const Vec3> knots, float speed) {
    // One more knot before the start and after the end makes the join as smooth as the rest.
    std::vector<Key<Vec3>> keys{{-glm::distance(knots.back(), knots.front()) / speed, knots.back()}};
    for (std::size_t i = 0; i <= knots.size() + 1; ++i) {
      const Vec3 knot = knots[i % knots.size()];
      // Times come from the straight distance between knots. Four knots on a square of side 4 at
      // speed 0.8 get keys at -5, 0, 5, 10, 15, 20 and 25 seconds.
      keys.push_back({keys.back().time + glm::distance(keys.back().value, knot) / speed, knot, Ease::Spline});
    }
    // The last key but one is the first knot again, so its time is the lap: 20 in that example.
    const float lapTime = keys[keys.size() - 2].time;
    return {std::move(keys), lapTime};
  }

  // Heading and Attitude ask for times up to a second before the start, and fmod keeps a negative
  // sign. Adding a lap first turns -1 into 19 on a lap of 20.
  Vec3 At(float time) const { return path.At(std::fmod(time + lapTime, lapTime)); }
  Vec3 Heading(float time) const { return Normalized(At(time + 0.5f) - At(time - 0.5f)); }

  // Leans into a bend by `lean` degrees for each radian a second that it turns.
  Quat Attitude(float time, float lean) const {
    // The headings are unit vectors a second apart, so y is the sine of the angle turned, close to
    // the angle itself in gentle bends. A turn of 0.2 radians with a lean of 30 rolls the item by
    // about 6 degrees.
    const float turning = glm::cross(Heading(time - 0.5f), Heading(time + 0.5f)).y;
    return LookRotation(Heading(time)) * Euler(0, 0, -turning * lean);
  }
};

// The lap, during which the child "model" sways `sways` times.
Clip Lap(const Route& route, float lean, int sways, Vec3 swayDegrees) {
  // `sways` must be a whole number, so that the sines, at this rate and at twice it, are back at
  // zero when the lap restarts.
  const float rate = kTau * static_cast<float>(sways) / route.lapTime;
  return Clip("Lap", route.lapTime)
      .Loop()
      .Float(
          "", [](float t) { return t; },
          [route, lean](Node& node, float t) {
            node.SetPosition(route.At(t)).SetRotation(route.Attitude(t, lean));
          })
      .Turn("model",
            [=](float t) { return swayDegrees * Vec3(std::sin(2 * rate * t), 0, std::sin(rate * t)); })
      .Move("model", [=](float t) { return kUp * (0.04f * std::sin(2 * rate * t)); });
}

// Paper has two sides, and everything folded from it is the same left and right. The nose is at +z.
Shape Folded(const Shape& rightHalf) { return rightHalf.TwoSided().Paired(); }

Shape BoatModel() {
  const Color light = Color::Hex(0xFFE57E), shade = Color::Hex(0xFFCB52), inside = Color::Hex(0xF0A93E);
  const Vec3 bow{0, 0.62f, 1.15f}, stern{0, 0.62f, -1.15f}, rim{0.5f, 0.42f, 0}, bilge{0.3f, -0.1f, 0};
  const Vec3 foreKeel{0, -0.1f, 0.62f}, aftKeel{0, -0.1f, -0.62f}, peak{0, 1.25f, 0},
      sailFoot{0.24f, 0.1f, 0};
  Shape hull;
  hull.AddTriangle(foreKeel, rim, bow, light);
  hull.AddTriangle(aftKeel, stern, rim, light);
  hull.AddTriangle(foreKeel, bilge, rim, shade);
  hull.AddTriangle(aftKeel, rim, bilge, shade);
  // The lining is copied before the floor is added, so the floor belongs to the inside alone and
  // takes its colour.
  Shape lining = hull.InsideOut();
  // The floor hides the sea.
  lining.AddTriangle({0, 0.12f, 0.78f}, {0.38f, 0.12f, 0}, {0, 0.12f, -0.78f});
  Shape sail;
  sail.AddTriangle(sailFoot, peak, {0, 0.1f, 0.72f}, kWhite);
  sail.AddTriangle(sailFoot, {0, 0.1f, -0.72f}, peak, Color::Hex(0xDDEEFF));
  const Shape flag = Extrusion(HeartOutline(0.36f, 14), 0.1f, 0.03f).Painted(palette::kHeart).TurnedY(90);
  // The hull has a lining in another colour, so it is paired directly. Folded already pairs the
  // sail, which must stay outside that sum.
  return (hull + lining.Painted(inside)).Paired() + Folded(sail) + flag.At(peak + kUp * 0.12f);
}

Shape AirplaneModel() {
  const Vec3 nose{0, 0, 1.15f}, keel{0, -0.34f, -0.7f}, root{0.1f, 0, -0.8f}, crease{0.62f, 0.08f, -0.86f};
  Shape half;
  half.AddTriangle(nose, root, keel, Color::Hex(0xCFE6FF));
  half.AddTriangle(nose, crease, root, kWhite);
  half.AddTriangle(nose, {0.86f, 0.24f, -0.9f}, crease, palette::kSky);
  // The heart is laid flat and then tilted to about the slope of the wing. The wing is some 0.033
  // high at this spot, so 0.065 keeps the seal clear of the paper.
  const Shape seal = Polygon(HeartOutline(0.24f, 14))
                         .Painted(palette::kHeart)
                         .TurnedX(90)
                         .TurnedZ(8)
                         .At(0.3f, 0.065f, -0.5f);
  return Folded(half) + seal.Paired();
}

ParticleStyle Wake() {
  return {.material = effects::SpriteMaterial("effects/ripple"),
          .facing = Facing::Up,
          .leaveBehind = true,
          .rate = 2.2f,
          .life = 2.6f,
          .size = 2.2f,
          .sizeOverLife = {0.4f, 0.75f, 1},
          .alphaOverLife = {0, 0.8f, 0.5f, 0.25f, 0}};
}

ParticleStyle Glitter() {
  return {.material = effects::SpriteMaterial("sparkle"),
          .leaveBehind = true,
          .rate = 9,
          .radius = {0, 0.25f},
          .life = {0.9f, 1.5f},
          .velocity = {0, -0.15f, 0},
          .size = {0.16f, 0.34f},
          .sizeOverLife = {0.3f, 1, 0.7f, 0},
          .colors = {kWhite, effects::kMagicLight, palette::kBlossom}};
}

template <class Item>
Item& AddPaperItem(Node& root, std::string name, const Shape& model) {
  constexpr float kTapRadius = 1.5f;
  Node& node = root.AddChild(std::move(name));
  node.SetActive(false);
  effects::AddPart(node, "model", {}, model.ToMesh(), effects::LuminousMaterial());
  Item& item = node.Add<Item>();
  item.collider = &node.Add<SphereCollider>(kTapRadius, 0.3f * kUp);
  return item;
}

// The boat bobs up from the sea bed and rights itself before it sets sail.
PaperBoatCtrl& BuildBoat(Node& root) {
  PaperBoatCtrl& boat = AddPaperItem<PaperBoatCtrl>(root, "paperBoat", BoatModel());
  boat.particle = &effects::AddParticles(boat.GetNode(), "wake", {0, 0.12f, -0.3f}, Wake());
  // The wake waits for the trail event instead of starting while the boat is still rising.
  boat.particle->playOnEnable = false;

  const Route route = Route::Through(map::kBoatRoute, kBoatSpeed);
  // The clip outlives this function, so the route is captured by value. The boat is captured by
  // reference, and its initial pose is read when the clip plays. At share 1 the pose equals the
  // start of the lap, which has no lean either, so the change of clip does not jump.
  const auto rise = [&boat, route](Node& node, float share) {
    node.SetPosition(glm::mix(boat.initialPos, route.At(0), share))
        .SetRotation(Slerp(boat.initialRot, route.Attitude(0, 0), share));
  };
  auto motions = std::make_shared<AnimatorController>();
  motions->Add("Surface", kSurfacingTime, {.next = "Lap"})
      .Float("", {{0, 0}, {kSurfacingTime, 1, Ease::Back}}, rise)
      .EventAtEnd(kTrailOnEvent);
  motions->Add(Lap(route, 0, 18, {3, 0, 6}));
  boat.GetNode().Add<Animator>(motions).On(kTrailOnEvent, boat, &PaperBoatCtrl::BoatTrailOn);
  return boat;
}

PaperAirplaineCtrl& BuildAirplane(Node& root) {
  PaperAirplaineCtrl& airplane = AddPaperItem<PaperAirplaineCtrl>(root, "paperAirplane", AirplaneModel());
  effects::AddParticles(airplane.GetNode(), "glitter", {0, 0, -0.9f}, Glitter());
  auto motions = std::make_shared<AnimatorController>();
  motions->Add(Lap(Route::Through(map::kAirplaneRoute, kAirplaneSpeed), 30, 12, {2, 0, 5}));
  airplane.GetNode().Add<Animator>(motions);
  return airplane;
}

}  // namespace

void BuildPaperItems(Node& root, GameManager& game) {
  game.mPaperBoatCtrl = &BuildBoat(root);
  game.mPaperAirplaineCtrl = &BuildAirplane(root);
}

}  // namespace pluvenna
