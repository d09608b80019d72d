// The small rides, which go by the weight of their riders.
#include <cmath>

#include "content/rides/ride_designs.h"
#include "content/rides/ride_parts.h"

namespace pluvenna {

using namespace palette;

// The seats are children of the plank, so a single turn carries both riders. At 17 degrees the
// underside of the board at x 1.1 drops to about 0.72 - 1.1 * 0.306 - 0.08 = 0.3, the top of the
// tyre there. Pivot, tilt and tyre therefore have to change together.
void ModelSeeSaw(RideModel& ride) {
  constexpr float kPivot = 0.72f;
  constexpr float kReach = 1.08f;
  constexpr float kTilt = 17;
  constexpr float kPeriod = 2.4f;

  const std::vector<Vec2> arch{{-0.5f, 0},     {-0.3f, 0.6f}, {-0.16f, 0.86f}, {0, 0.92f},
                               {0.16f, 0.86f}, {0.3f, 0.6f},  {0.5f, 0}};
  const Shape cheek = Extrusion(arch, 0.16f, 0.04f).Painted(kCoral);
  const Shape tyre = Tube(Arc(0.2f, 0, 180, 5), 0.09f, 5).Painted(kLilac).TurnedY(60).At(1.1f, 0.02f, 0);
  ride.AddBase(cheek.At(0, 0, -0.32f) + cheek.At(0, 0, 0.32f) +
                   StarBadge(0.21f, kYellow).At(0, 0.56f, -0.42f) + tyre.Paired(),
               {1.5f, 0.9f}, kSand);

  const Shape handle = Tube(Arc(0.2f, -20, 200, 6), 0.04f, 5).TurnedY(70).Painted(kMint).At(0.52f, 0.2f, 0) +
                       Rod({0.52f, 0, 0}, {0.52f, 0.4f, 0}, 0.045f).Painted(kCream);
  const Shape board = RoundedBox({2.5f, 0.16f, 0.46f}, 0.06f).Painted(kYellow) + handle.Paired() +
                      Tub(kBlue).At(-kReach, 0.14f, 0) + Tub(kHeart).At(kReach, 0.14f, 0);
  Node& plank = ride.Add(ride.Root(), "plank", {0, kPivot, 0}, board);
  // Seats are numbered in the order they are added, so this one becomes the seat0 that the tracks
  // below move. A yaw of 180 faces the front; 140 and 220 turn the riders 40 degrees towards each
  // other.
  ride.AddSeat(plank, {-kReach, 0.18f, 0}, 140);
  ride.AddSeat(plank, {kReach, 0.18f, 0}, 220);

  // Whoever is on top is tossed out of the seat as the other end bumps down.
  const auto toss = [](float side) {
    // The toss trails the tilt by 0.45 radians, about 0.17 s, and begins only past 0.6 of the
    // swing. At t = 0 the sine is 0.44 at most for either side, so both seats begin and end the
    // clip unlifted.
    return [side](float t) {
      return kUp * 0.3f * SmoothStep(0.6f, 1, side * std::sin(kTau * t / kPeriod - 0.45f));
    };
  };
  ride.Repeat(kPeriod, 7)
      .Turn("plank", [](float t) { return Vec3(0, 0, kTilt * std::sin(kTau * t / kPeriod)); })
      .Move("seat0", toss(-1))
      .Move("seat1", toss(1));
}

// The frame is built square on and then turned by kYaw as a whole. The hook takes the same yaw on
// a node of its own, so the clips can turn the chair about its x axis alone and it still swings
// from the beam.
void ModelSwing(RideModel& ride) {
  constexpr float kBeam = 2.6f;
  constexpr float kRope = 1.95f;
  // Seen square on, a swing would only grow and shrink.
  constexpr float kYaw = 32;

  Shape frame =
      Trestle({0, kBeam + 0.1f, 0}, 0.72f, 0.075f, kCoral, kCream).TurnedY(90).At(1.05f, 0, 0).Paired();
  // The legs meet at 2.7, so at height 1 they are 0.72 * (1 - 1 / 2.7) = 0.45 from the middle,
  // which is where these rails end.
  frame += Rod({1.05f, 1, -0.45f}, {1.05f, 1, 0.45f}, 0.05f).Painted(kCream).Paired();
  frame += Rod({-1.25f, kBeam, 0}, {1.25f, kBeam, 0}, 0.1f, 8).Painted(kYellow);
  frame += Sphere(0.16f, 8, 5).Painted(kBlue).At(1.3f, kBeam, 0).Paired();
  const Color rainbow[] = {kLilac, kMint, kYellow, kHeart};
  for (int band = 0; band < 4; ++band) {
    frame += Tube(Arc(0.36f + 0.13f * static_cast<float>(band), 0, 180, 8), 0.08f, 4)
                 .Painted(rainbow[band])
                 .At(0, kBeam, 0);
  }
  const Shape cloud = Sphere(0.2f, 7, 4).At(0.4f, 0, 0) + Sphere(0.24f, 7, 4).At(0.68f, 0.03f, 0);
  frame += cloud.At(0, kBeam + 0.1f, -0.03f).Paired();
  ride.AddBase(frame.TurnedY(kYaw), {1.5f, 1.25f}, kSand);

  Shape chair = Rod({0.5f, 0, 0}, {0.5f, -kRope, 0}, 0.028f, 4).Painted(kCream).Paired();
  chair += Bulb(0.075f, kHeart).At(0.5f, -kRope + 0.12f, 0).Paired();
  chair += RoundedBox({1.15f, 0.13f, 0.7f}, 0.05f).Painted(kBlue).At(0, -kRope, 0);
  Node& hook = ride.Root().AddChild("hook", {0, kBeam, 0}).SetLocalRotation(Euler(0, kYaw, 0));
  ride.AddSeat(ride.Add(hook, "chair", {}, chair), {0, -kRope + 0.06f, 0}, 172);

  ride.Run(2.3f, 4, [](Clip& clip, Drive drive) {
    clip.Turn("chair", [drive](float t) { return Vec3(40 * drive.Wave(t), 0, 0); })
        .Turn("seat0", [drive](float t) { return Vec3(10 * drive.Wave(t, 1, 0.2f), 0, 0); });
  });
}

void ModelRockingHorse(RideModel& ride) {
  constexpr float kRocker = 2.1f;
  constexpr float kRock = 15;
  constexpr float kHoofHeight = 0.2f;

  ride.AddBase({}, {1.5f, 1}, kMint);

  // The horse is modelled about the centre of its rockers' circle, which rolls along level.
  Shape rocker = Tube(Arc(kRocker - 0.08f, 236, 304, 8), 0.085f, 5).Painted(kCoral);
  // The knobs cap the rockers: radius 2.02 at 304 degrees is (1.13, -1.67). The arc spans 34
  // degrees either way, more than the 15 of kRock, so the horse does not roll past its ends.
  rocker += Bulb(0.13f, kYellow).At(1.13f, -1.67f, 0).Paired();
  Shape horse = rocker.At(0, 0, -0.3f) + rocker.At(0, 0, 0.3f);
  // At x 0.68 the rockers' centre line is sqrt(2.02 * 2.02 - 0.68 * 0.68) = 1.9 below the pivot.
  // That equals kRocker less kHoofHeight, so the boards cross both rockers there.
  horse += Box({0.22f, 0.08f, 0.72f}).Painted(kWood).At(0.68f, kHoofHeight - kRocker, 0).Paired();
  const Shape handle = Rod({-0.52f, 1.22f, -0.36f}, {-0.52f, 1.22f, 0.36f}, 0.04f).Painted(kWoodDark);
  const Shape pony =
      Pony(kCream, kOrange, kHeart, 10) + handle + StarBadge(0.12f, kYellow).At(0.12f, 0.88f, -0.39f);
  // The shift of -0.05 brings the hooves, at size 1.1, to x -0.68 and 0.69, right over the boards.
  const Vec3 stand(-0.05f, kHoofHeight - kRocker, 0);
  constexpr float kSize = 1.1f;
  horse += pony.Scaled(kSize).At(stand);

  Node& track = ride.Root().AddChild("track").SetLocalRotation(Euler(0, -16, 0));
  Node& body = ride.Add(track, "horse", {0, kRocker + RideModel::kMatHeight, 0}, horse);
  ride.AddSeat(body, stand + kPonySaddle * kSize + Vec3(0.06f, 0, 0), 228);

  ride.Run(1.5f, 8, [](Clip& clip, Drive drive) {
    // Turn and shift share one wave, since a circle that rolls without slipping moves by radius
    // times radians, here up to 2.1 * 0.262 = 0.55. Give them different lags and the rockers slide
    // on the mat. The rider's hop is an absolute value, so it comes twice a period and never dips
    // into the saddle.
    clip.Turn("horse", [drive](float t) { return Vec3(0, 0, kRock * drive.Wave(t)); })
        .Move("horse", [drive](float t) { return Vec3(-kRocker * Radians(kRock) * drive.Wave(t), 0, 0); })
        .Move("seat0", [drive](float t) { return kUp * 0.12f * std::abs(drive.Wave(t, 1, 0.12f)); });
  });
}

namespace {

Shape CaterpillarHead() {
  constexpr float kRadius = 0.5f;
  // A feature is modelled at the origin, pushed out to the front of the sphere and only then
  // turned, so pitch and yaw slide it over the surface.
  const auto onFace = [](const Shape& feature, float yaw, float pitch) {
    return feature.At(0, 0, -kRadius).TurnedX(pitch).TurnedY(yaw);
  };
  Shape half = onFace(Sphere(0.07f, 6, 4).Scaled(0.9f, 1.25f, 0.5f).Painted(kCocoa), 22, 10);
  half += onFace(Disc(0.085f, 8).TurnedX(-90).Painted(kBlossom), 40, -10);
  half += Tube({{0.16f, 0.42f, 0}, {0.22f, 0.72f, 0}, {0.36f, 0.88f, 0}}, 0.028f, 4).Painted(kCocoa);
  half += Bulb(0.11f, kYellow).At(0.38f, 0.92f, 0);
  const Shape smile = onFace(Tube(Arc(0.11f, 205, 335, 4), 0.02f, 4).Painted(kCocoa), 0, -4);
  return (Sphere(kRadius, 12, 8).Painted(kCoral) + half.Paired() + smile).TurnedY(24);
}

Shape CaterpillarSegment(float radius, Color color) {
  const Shape foot = Bulb(radius * 0.26f, kOrange).At(0, -radius * 0.72f, -radius * 0.66f);
  const Shape spot = Disc(radius * 0.22f, 7).TurnedX(-90).Painted(kCream).At(0, 0, -radius * 1.01f);
  return Sphere(radius, 8, 6).Painted(color) + foot + spot;
}

}  // namespace

void ModelCaterpillar(RideModel& ride) {
  constexpr float kSpring = 0.62f;
  constexpr float kBounce = 0.2f;
  struct Segment {
    float x, radius;
    bool seated;
  };
  static constexpr std::array<Segment, 5> kSegments{{{-1.0f, 0.5f, false},
                                                     {-0.22f, 0.42f, true},
                                                     {0.32f, 0.35f, false},
                                                     {0.85f, 0.42f, true},
                                                     {1.32f, 0.25f, false}}};

  ride.AddBase({}, {1.5f, 0.9f}, kSand);
  const Shape coil = Tube(Helix(0.17f, kSpring, 3, 6), 0.045f, 3).Painted(kBlue);
  for (size_t i = 0; i < kSegments.size(); ++i) {
    const auto [x, radius, seated] = kSegments[i];
    Shape shape =
        i == 0 ? CaterpillarHead().At(0, 0.22f, 0) : CaterpillarSegment(radius, seated ? kLeaf : kYellow);
    if (seated) {
      shape += Lathe({{0.26f, 0.3f}, {0.37f, 0.42f}, {0.33f, 0.47f}, {0, 0.44f}}, 9).Painted(kHeart);
    }
    Node& segment = ride.Add(ride.Root(), "segment" + std::to_string(i), {x, kSpring + 0.38f, 0}, shape);
    if (!seated) continue;
    // The coil stands on the mat and ends at 0.7, inside the seated body, whose underside is at
    // 1.0 - 0.42 = 0.58, so no gap shows. Its name takes the segment's index, unlike the seats,
    // which count from seat0.
    ride.Add(ride.Root(), "spring" + std::to_string(i), {x, RideModel::kMatHeight, 0}, coil);
    ride.AddSeat(segment, {0, 0.45f, 0}, 205);
  }

  // A ripple runs from head to tail, over a slower sway that keeps it from ever looking regular.
  ride.Run(2.7f, 3, [](Clip& clip, Drive drive) {
    for (size_t i = 0; i < kSegments.size(); ++i) {
      const float lag = 0.14f * static_cast<float>(i);
      // Three beats and two beats fall back into step only after the whole 2.7 s. Both counts have
      // to be whole, or the running clip would jump where it repeats.
      const auto lift = [drive, lag](float t) {
        return kBounce * (drive.Wave(t, 3, lag) + 0.4f * drive.Wave(t, 2, -lag));
      };
      clip.Move("segment" + std::to_string(i), [lift](float t) { return kUp * lift(t); })
          .Turn("segment" + std::to_string(i), [drive, lag](float t) {
            return Vec3(13 * drive.Wave(t, 1, lag), 0, 9 * drive.Wave(t, 3, lag + 0.25f));
          });
      if (kSegments[i].seated) {
        // The spring's pivot is its foot, and dividing by its height makes its top rise exactly as
        // far as the body. The largest lift, 0.2 * 1.4 = 0.28, stretches it to 1.45. From a
        // kBounce of 0.62 / 1.4 = 0.44 the scale could reach zero.
        clip.Scale("spring" + std::to_string(i),
                   [lift](float t) { return Vec3(1, 1 + lift(t) / kSpring, 1); });
      }
    }
  });
}

}  // namespace pluvenna
