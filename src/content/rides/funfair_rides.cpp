// The tall rides, which have engines.
#include <cmath>

#include "content/rides/ride_designs.h"
#include "content/rides/ride_parts.h"

namespace pluvenna {

using namespace palette;

namespace {

constexpr float kFlutterSeconds = 1.6f;

void FlyPennant(RideModel& ride, Node& parent, Vec3 foot, Color color) {
  Node& staff = ride.Add(parent, "staff", foot, Rod({}, {0, 0.5f, 0}, 0.025f, 4).Painted(kCream));
  // The pennant is a child of the staff with its origin on the pole, so a turn about y swings it
  // round the pole. One sine period fills the clip, so the end meets the start.
  ride.Add(staff, "pennant", {0, 0.36f, 0}, Pennant(0.46f, color));
  ride.Trimmings(kFlutterSeconds).Turn("pennant", [](float t) {
    return Vec3(0, 28 * std::sin(kTau * t / kFlutterSeconds), 0);
  });
}

}  // namespace

void ModelFerrisWheel(RideModel& ride) {
  constexpr int kCabins = 5;
  constexpr float kHub = 2.35f;
  constexpr float kOrbit = 1.14f;
  constexpr float kRim = 1.42f;
  constexpr float kFloor = -0.34f;
  constexpr float kLapSeconds = 11;

  Shape stand = Trestle({0, kHub, 0.62f}, 0.95f, 0.1f, kCream, kCoral);
  stand += Rod({-0.72f, 0.55f, 0.62f}, {0.72f, 0.55f, 0.62f}, 0.06f).Painted(kCream);
  stand += Rod({0, kHub, 0.75f}, {0, kHub, 0.1f}, 0.13f, 6).Painted(kGold);
  ride.AddBase(stand + HeartBadge(0.62f, kHeart).At(0, kHub - 0.05f, 0.05f), {1.5f, 1.1f}, kBlossom);

  // The wheel is modelled lying flat, then stood up.
  Shape frame = Torus(kRim, 0.08f, 20, 4).Painted(kCoral) + Torus(0.55f, 0.05f, 10, 3).Painted(kYellow);
  // Ten spokes stand 36 degrees apart. The five lamps that follow are 72 degrees apart, at the
  // ends of every other spoke.
  frame += Rod({}, {0, 0, kRim}, 0.04f, 3).Painted(kCream).Around(2 * kCabins);
  frame += Bulb(0.13f, kYellow).At(0, 0.04f, -kRim).Around(kCabins);
  // The node sits at the hub, so turning it about z spins the wheel round its axle.
  Node& wheel = ride.Add(ride.Root(), "wheel", {0, kHub, 0.36f}, frame.TurnedX(-90));

  // The wheel slows at the bottom of each lap. Cabins turn back by as much, and sway a little.
  const Curve<float> lap{{0, 0}, {kLapSeconds, 360}};
  Clip& clip = ride.Repeat(kLapSeconds, 2).Turn("wheel", [lap](float t) { return Vec3(0, 0, -lap.At(t)); });

  // A cabin has a shell behind its rider and no roof, which leaves room for ears and hats.
  const Shape shell = Dome(0.48f, 10, 2).Scaled(1, 0.75f, 1).InsideOut().TurnedX(90).At(0, 0.06f, 0.14f);
  const Shape lip = Tube(Arc(0.48f, -30, 210, 8), 0.05f, 3).Painted(kCream).At(0, 0.06f, 0.14f);
  const Color colors[kCabins] = {kLilac, kOrange, kMint, kHeart, kBlue};
  for (int i = 0; i < kCabins; ++i) {
    const std::string name = "cabin" + std::to_string(i);
    // The pivots lie 72 degrees apart from the top, at heights of about 1.14, 0.35, -0.92, -0.92
    // and 0.35 from the hub. The tub hangs below its pivot by kFloor.
    const Vec3 pivot = Euler(0, 0, 360.0f * static_cast<float>(i) / kCabins) * Vec3(0, kOrbit, -0.6f);
    const Shape shape = Tub(colors[i]).At(0, kFloor, 0) + shell.Painted(colors[i]) + lip;
    Node& cabin = ride.Add(wheel, name, pivot, shape);
    // The cabin's angle cancels the wheel's, which leaves just the sway of 6 degrees. Four whole
    // swings fit in a lap, so the sway is zero where the clip repeats.
    clip.Turn(name,
              [lap](float t) { return Vec3(0, 0, lap.At(t) + 6 * std::sin(4 * kTau * t / kLapSeconds)); });
    // The limit is -0.57, so cabins 2 and 3, the lowest pair when the wheel is at rest, get the
    // seats.
    if (pivot.y < -kOrbit / 2) ride.AddSeat(cabin, {0, kFloor + 0.06f, -0.06f}, 180);
  }
}

void ModelCarousel(RideModel& ride) {
  constexpr int kSides = 16;
  constexpr float kFloor = 0.3f;
  constexpr float kEaves = 3.2f;
  constexpr float kOrbit = 0.88f;
  constexpr float kRestYaw = 50;
  constexpr float kPonySize = 0.74f;

  // The base gets no shape of its own, because the whole stage turns and so belongs to the
  // turntable.
  ride.AddBase({}, {1.55f, 1.5f}, kLilac);

  // There is one stripe for each of the 16 sides. The count is even, as Striped needs for its
  // colours to meet properly at the seam.
  Shape stage = Lathe({{1.34f, 0.08f}, {1.38f, kFloor}}, kSides).Striped(kSides, kHeart, kCream);
  stage += Disc(1.38f, kSides).Painted(kYellow).At(0, kFloor, 0);
  stage += Lathe({{0.36f, kFloor}, {0.2f, 0.7f}, {0.2f, 2}, {0.4f, kEaves}}, 8).Striped(8, kMint, kCream);
  stage += Lathe({{1.48f, kEaves}, {0.72f, kEaves + 0.42f}, {0.06f, kEaves + 1.05f}}, kSides)
               .Striped(kSides, kCoral, kCream);
  stage += Torus(1.47f, 0.06f, kSides, 3).Painted(kGold).At(0, kEaves, 0);
  const Shape scallop = Polygon({{-0.28f, 0}, {-0.22f, -0.18f}, {0, -0.27f}, {0.22f, -0.18f}, {0.28f, 0}})
                            .TwoSided()
                            .At(0, kEaves, -1.44f);
  constexpr float kWedge = 360.0f / kSides;
  // A blue and a cream scallop 22.5 degrees apart, repeated 8 times, fill all 16 sides. The turn
  // by 11.25 degrees shifts the whole ring by half a side.
  stage += (scallop.Painted(kBlue) + scallop.Painted(kCream).TurnedY(kWedge))
               .TurnedY(kWedge / 2)
               .Around(kSides / 2);
  stage += Bulb(0.16f, kGold).At(0, kEaves + 1.08f, 0);
  // Around(2) puts the second pole opposite the first. The ponies below are placed with the same
  // half turn, so each has a pole 0.35 behind or before its origin.
  stage += Rod({kOrbit, kFloor, -0.3f}, {kOrbit, kEaves, -0.3f}, 0.035f, 4).Painted(kGold).Around(2);
  stage += Rod({0, kFloor, 1.2f}, {0, kEaves, 1.2f}, 0.045f, 4).Painted(kCream).TurnedY(-20).Around(2);
  Node& turntable = ride.Add(ride.Root(), "turntable", {}, stage).SetLocalRotation(Euler(0, kRestYaw, 0));
  FlyPennant(ride, ride.Root(), {0, kEaves + 1.15f, 0}, kBlue);

  // Each pony looks the way that the stage turns.
  const Shape ponies[] = {Pony(kCream, kHeart, kBlue, 7), Pony(kLilac, kYellow, kCoral, 7)};
  for (int i = 0; i < 2; ++i) {
    const Quat side = Euler(0, i == 0 ? 180.0f : 0.0f, 0);
    Node& pony = ride.Add(turntable, "pony" + std::to_string(i), side * Vec3(kOrbit, kFloor + 0.2f, 0.05f),
                          ponies[i].Scaled(kPonySize).TurnedY(-90));
    pony.SetLocalRotation(side);
    // The yaws of turntable, pony and seat add up to 180 for both riders: 50 + 180 - 50 for the
    // first and 50 + 0 + 130 for the second. A change to kRestYaw therefore leaves the riders
    // facing the same way.
    ride.AddSeat(pony, {0, kPonySaddle.y * kPonySize, 0.2f}, (i == 0 ? 0 : 180) - kRestYaw);
  }

  ride.Run(3.6f, 2, [](Clip& clip, Drive drive) {
    // The riders keep looking at the player, so that any moment makes a good photo.
    const auto lookBack = [drive](float t) { return Vec3(0, -drive.Turned(t), 0); };
    clip.Turn("turntable", [drive](float t) { return Vec3(0, drive.Turned(t), 0); })
        .Turn("seat0", lookBack)
        .Turn("seat1", lookBack)
        .Move("pony0", [drive](float t) { return kUp * 0.17f * drive.Wave(t, 2); })
        .Move("pony1", [drive](float t) { return kUp * -0.17f * drive.Wave(t, 2); });
  });
}

void ModelBalloon(RideModel& ride) {
  constexpr int kGores = 12;
  constexpr float kMouth = 1.95f;
  constexpr float kFlightSeconds = 22;
  constexpr float kBreathSeconds = 3;

  const Shape bollard = Cylinder(0.08f, 0.36f, 5).Painted(kWoodDark) + Bulb(0.11f, kCoral).At(0, 0.4f, 0);
  // The ring lies 0.01 above the mat, since two surfaces at the same height would flicker.
  const Shape target =
      Lathe({{0.95f, 0}, {0.78f, 0}}, 16).Painted(kCream).At(0, RideModel::kMatHeight + 0.01f, 0);
  // Moving the bollard out before turning it by 45 degrees puts the four copies at the corners.
  ride.AddBase(target + bollard.At(0, 0, 1.1f).TurnedY(45).Around(4), {1.2f, 1.2f}, kBlue);

  // The basket is 0.48 high, so three bands have borders at 0.16 and 0.32. The profile has rings
  // at just these heights, which Banded needs for level edges.
  Shape basket = Lathe({{0, 0}, {0.44f, 0}, {0.5f, 0.16f}, {0.53f, 0.32f}, {0.54f, 0.48f}}, 10)
                     .Banded(3, kWood, kWoodDark);
  basket += Torus(0.53f, 0.07f, 10, 4).Painted(kCoral).At(0, 0.5f, 0) +
            Disc(0.52f, 10).Painted(kWoodDark).At(0, 0.42f, 0);
  // The ropes stand 55 degrees either side of front and back. That leaves gaps of 110 degrees
  // before and behind the rider and 70 at the sides.
  basket +=
      Rod({0, 0.5f, 0.53f}, {0, kMouth, 0.42f}, 0.02f, 3).Painted(kCream).TurnedY(55).Paired().Around(2);
  basket += Sphere(0.13f, 6, 4).Scaled(1, 1.25f, 1).Painted(kSand).At(0.58f, 0.24f, -0.25f).Paired();
  Node& craft = ride.Add(ride.Root(), "craft", {0, RideModel::kMatHeight, 0}, basket);
  ride.AddSeat(craft, {0, 0.42f, 0}, 180);

  const std::vector<Vec2> profile{{0.42f, 0},    {0.72f, 0.38f}, {1.12f, 0.92f}, {1.3f, 1.5f},
                                  {1.2f, 2.05f}, {0.88f, 2.45f}, {0.45f, 2.68f}, {0, 2.75f}};
  // The lathe has 24 sides for 12 stripes, two to a stripe. Keep the number of sides a multiple of
  // the stripes, or the borders turn jagged.
  Shape envelope = Lathe(profile, 2 * kGores).Striped(kGores, kHeart, kCream);
  envelope += Lathe({{0.4f, -0.12f}, {0.46f, 0.04f}}, kGores).Painted(kGold);
  envelope += Torus(1.14f, 0.04f, kGores * 2, 3).Painted(kGold).At(0, 0.92f, 0);
  const Shape flag = Polygon({{-0.26f, 0}, {0, -0.4f}, {0.26f, 0}}).TurnedX(-24).At(0, 0.92f, -1.17f);
  // Two flags 30 degrees apart, repeated six times, give one for each stripe.
  envelope += (flag.Painted(kBlue) + flag.Painted(kYellow).TurnedY(360.0f / kGores)).Around(kGores / 2);
  ride.Add(craft, "envelope", {0, kMouth, 0}, envelope + Bulb(0.14f, kGold).At(0, 2.78f, 0));
  ride.Trimmings(kBreathSeconds).Turn("envelope", [](float t) {
    return Vec3(0, 0, 1.5f * std::sin(kTau * t / kBreathSeconds));
  });

  // Straight up and down, clear of the palms, with a round trip over the island between.
  ride.Repeat(kFlightSeconds, 1)
      .Move("craft", {{0, {0, 0, 0}},
                      {5, {0, 3.6f, 0}},
                      {11, {0, 4.4f, 0}},
                      {17, {0, 3.6f, 0}},
                      {kFlightSeconds, {0, 0, 0}}})
      .Move("craft",
            [](float t) {
              // The circle waits until 3 seconds and is complete at 19, so the first and last part
              // of the flight is vertical. Its offset starts and ends at zero, and halfway, at 11
              // seconds, it is (-4.8, 0, 0).
              const float angle = kTau * SmoothStep(3, kFlightSeconds - 3, t);
              return Vec3(2.4f * (std::cos(angle) - 1), 0, 1.8f * std::sin(angle));
            })
      .Turn("craft", [](float t) {
        // This is 0 at both ends of the flight and 1 in the middle. It fades out the two sines,
        // whose periods do not fit into the 22 seconds and would otherwise jump at the repeat.
        const float aloft = std::sin(kPi * t / kFlightSeconds);
        return aloft * Vec3(0, 22 * std::sin(t * 0.7f), 3 * std::sin(t * 1.7f));
      });
}

void ModelDropTower(RideModel& ride) {
  constexpr int kBays = 5;
  constexpr float kTop = 2.9f;
  constexpr float kRise = 1.75f;
  constexpr float kCorner = 0.2f;

  // An open mast of thin posts and braces, low enough that a slime walking behind it stays in sight.
  const Shape post = Rod({kCorner, 0, kCorner}, {kCorner, kTop, kCorner}, 0.04f, 4);
  Shape mast = post.Painted(kLilac).Around(4);
  const float bay = kTop / kBays;
  for (int i = 0; i < kBays; ++i) {
    const float low = bay * static_cast<float>(i), high = low + bay;
    // A brace crosses one side of one bay, 0.58 high, from corner to corner. Around(4) repeats it
    // on the other sides.
    const Shape brace = Rod({-kCorner, low, -kCorner}, {kCorner, high, -kCorner}, 0.022f, 3);
    mast += brace.Painted(i % 2 == 0 ? kYellow : kMint).Around(4);
  }
  Shape tower = mast + Lathe({{0.62f, 0.08f}, {0.56f, 0.22f}, {0.3f, 0.3f}}, 12).Painted(kLilac);
  tower += Torus(0.36f, 0.05f, 12, 4).Painted(kGold).At(0, kTop, 0);
  tower += Lathe({{0.3f, kTop}, {0.3f, kTop + 0.08f}, {0, kTop + 0.22f}}, 8).Painted(kMint);
  tower += Bulb(0.07f, kHeart).At(0.36f, kTop + 0.04f, 0).Around(6);
  ride.AddBase(tower.At(0, 0, 0.2f), {1.45f, 1.2f}, kYellow);
  ride.Add(ride.Root(), "star", {0, kTop + 0.5f, 0.2f}, StarBadge(0.26f, kHeart));
  // The linear ease keeps the spin steady over the repeat, where 360 degrees and 0 look the same.
  ride.Trimmings(4).Turn("star", {{0, {0, 0, 0}}, {4, {0, 360, 0}, Ease::Linear}});

  const Shape back = RoundedBox({0.66f, 0.72f, 0.14f}, 0.06f).At(0, 0.34f, 0.42f);
  const auto chair = [&back](Color color, float yaw) {
    // The chair is moved out before it is turned, so the yaw carries it round the mast.
    return (Tub(color) + back.Painted(color)).At(0, 0, -0.9f).TurnedY(yaw);
  };
  const Shape ring = Torus(0.5f, 0.13f, 12, 5).Painted(kBlue) + chair(kHeart, 45) + chair(kBlue, -45) +
                     chair(kOrange, 135) + chair(kLilac, -135);
  // The carriage shares the tower's offset of 0.2 in z and must keep doing so. The inside of its
  // ring has a radius of 0.37, and the mast's corner posts reach about 0.32.
  Node& carriage = ride.Add(ride.Root(), "carriage", {0, 0.52f, 0.2f}, ring);
  for (const float yaw : {45.0f, -45.0f}) {
    // Only the two front chairs get seats. The same yaw puts each seat in its chair, while half of
    // it makes the rider look midway between the chair's own direction and straight ahead.
    ride.AddSeat(carriage, Euler(0, yaw, 0) * Vec3(0, 0.04f, -0.94f), 180 + yaw / 2);
  }

  // A slow climb that swivels but keeps the riders in sight, a held breath, the fall and a rebound. The
  // riders fall a moment later.
  const Vec3 top = kUp * kRise;
  // This is added to the carriage's motion, since the seats ride on it. The riders float up to 0.4
  // above their seats and are back in them at 6.3 seconds, just as the carriage reaches the
  // bottom.
  const Curve<Vec3> weightless{
      {5.6f, {0, 0, 0}}, {6.05f, kUp * 0.4f, Ease::Out}, {6.3f, {0, 0, 0}, Ease::In}};
  // The swivel is over at 4.4 seconds, well before the fall at 5.6. The carriage is down again at
  // 8, which leaves 0.6 seconds of rest before the repeat.
  ride.Repeat(8.6f, 2)
      .Move("carriage", {{0, {0, 0, 0}},
                         {4.2f, top},
                         {5.6f, top},
                         {6.15f, top * 0.2f, Ease::In},
                         {6.3f, {0, 0, 0}, Ease::Out},
                         {6.9f, top * 0.3f},
                         {8, {0, 0, 0}}})
      .Turn("carriage", {{0.4f, {0, 0, 0}}, {1.6f, {0, 28, 0}}, {3.2f, {0, -28, 0}}, {4.4f, {0, 0, 0}}})
      .Move("seat0", weightless)
      .Move("seat1", weightless);
}

namespace {

// About its keel's middle, with the prow towards -x and the deck half a unit up.
Shape Longship() {
  // This lifts points by the square of their distance from the middle: nothing at x = 0 and about
  // 0.37 at the ends, where x is 1.2.
  const auto sheer = [](Vec3 at) { return at + kUp * 0.26f * at.x * at.x; };
  // The bowl is 0.6 high and has rings at 0.2 and 0.4, where the borders of the three bands fall.
  const Shape bowl =
      Lathe({{0, 0}, {0.6f, 0.05f}, {0.86f, 0.2f}, {0.97f, 0.4f}, {1, 0.6f}}, 14).Banded(3, kWoodDark, kWood);
  Shape hull = bowl + Disc(0.98f, 14).Painted(kBark).At(0, 0.5f, 0);
  hull += Lathe({{1, 0.55f}, {1.06f, 0.62f}, {0.98f, 0.68f}, {0.92f, 0.5f}}, 14).Painted(kCoral);
  // The scaling comes first, so that the curve works on the ship's final length.
  Shape ship = hull.Scaled(1.2f, 1, 0.55f).Warped(sheer);

  const Color shields[] = {kBlue, kYellow, kHeart, kMint};
  for (int i = 0; i < 4; ++i) {
    const float x = 0.44f * (static_cast<float>(i) - 1.5f);
    const Shape shield = Cone(0.16f, 0.05f, 8).Painted(shields[i]) + Cone(0.06f, 0.1f, 5).Painted(kCream);
    // The shields stand at x = -0.66, -0.22, 0.22 and 0.66. Passing the position through `sheer`
    // makes them follow the raised ends without bending the shields. The z term and the turn
    // follow the hull as it narrows, to 0.47 and about 16 degrees for the outer two.
    ship += shield.TurnedX(-96).TurnedY(-x * 24).At(sheer({x, 0.36f, -0.56f + 0.2f * x * x}));
  }

  Shape dragon = TaperedTube({{-1, 0.6f, 0}, {-1.28f, 0.95f, 0}, {-1.24f, 1.45f, 0}}, 0.17f, 0.11f);
  dragon += Sphere(0.19f, 8, 5).Scaled(1.55f, 1, 1).At(-1.35f, 1.52f, 0);
  dragon += TaperedTube(Spline({{1, 0.6f, 0}, {1.32f, 1, 0}, {1.26f, 1.38f, 0}, {1.06f, 1.26f, 0}}, 2), 0.16f,
                        0.04f, 5);
  ship += dragon.Painted(kMint) + Disc(0.045f, 6).TurnedX(-90).Painted(kCocoa).At(-1.36f, 1.57f, -0.19f);
  return ship + Cone(0.07f, 0.26f, 4).Painted(kYellow).TurnedZ(-30).At(-1.24f, 1.64f, 0);
}

Shape Sail() {
  constexpr int kStripes = 5;
  const Shape cloth = Sheet(kStripes, 3, [](float u, float v) {
    return Vec3((u - 0.5f) * Lerp(1.35f, 1.05f, v), v * 0.9f, -0.2f * std::sin(v * kPi));
  });
  const Shape striped = cloth.PaintedFaces([](Vec3 at, Vec3) {
    // Dividing by the width at this height undoes the taper, so the five columns give about -2 to
    // 2 at any height. An odd negative column leaves -1, which is not 0, so the colours alternate
    // on both sides of the middle.
    const float stripe = at.x / Lerp(1.35f, 1.05f, at.y / 0.9f) * kStripes;
    return std::lround(stripe) % 2 == 0 ? kCoral : kCream;
  });
  return striped.TwoSided() + Rod({-0.62f, 0.9f, 0}, {0.62f, 0.9f, 0}, 0.04f, 4).Painted(kWoodDark);
}

}  // namespace

void ModelSwingingShip(RideModel& ride) {
  constexpr float kPivot = 3.5f;
  constexpr float kKeel = 3.15f;

  // The whole frame stands behind the ship, so that no leg comes between a rider and the camera.
  Shape frame = Trestle({0, kPivot, 0.75f}, 1.1f, 0.11f, kBlue, kCream);
  frame += Rod({0, kPivot, 0.9f}, {0, kPivot, -0.1f}, 0.12f, 6).Painted(kGold);
  frame += Rod({-0.62f, 1.5f, 0.75f}, {0.62f, 1.5f, 0.75f}, 0.06f).Painted(kBlue);
  ride.AddBase(frame + StarBadge(0.32f, kYellow).At(0, kPivot, -0.15f), {1.5f, 1.2f}, kSea);
  // The pennant hangs from the root and not from the ship, so it stays upright while the ship
  // swings.
  FlyPennant(ride, ride.Root(), {0, kPivot, 0.75f}, kHeart);

  const Shape stays = Rod({0, 0, 0.2f}, {0.98f, 0.7f - kKeel, 0.2f}, 0.04f, 4).Painted(kCream).Paired();
  const Shape mast = Rod({0, 0, 0.25f}, {0, 0.5f - kKeel, 0.25f}, 0.06f).Painted(kWoodDark);
  // The node is at the pivot and the hull 3.15 below it, so a turn about z swings the ship like a
  // pendulum. At rest the keel is 0.35 above the ground. Whatever is added to the ship needs the
  // same shift by kKeel.
  Node& ship = ride.Add(ride.Root(), "ship", {0, kPivot, -0.1f},
                        Longship().At(0, -kKeel, 0) + stays + mast + Sail().At(0, -1.55f, 0.15f));
  // The seats mirror each other in x, and their yaws lie 15 degrees either side of 180.
  ride.AddSeat(ship, {-0.45f, 0.62f - kKeel, -0.04f}, 165);
  ride.AddSeat(ship, {0.45f, 0.62f - kKeel, -0.04f}, 195);

  ride.Run(2.9f, 3, [](Clip& clip, Drive drive) {
    // The riders' lean comes on top of the ship's swing, because the seats were added to the ship.
    const auto lean = [drive](float t) { return Vec3(0, 0, 12 * drive.Wave(t, 1, 0.2f)); };
    clip.Turn("ship", [drive](float t) { return Vec3(0, 0, 38 * drive.Wave(t)); })
        .Turn("seat0", lean)
        .Turn("seat1", lean);
  });
}

}  // namespace pluvenna
