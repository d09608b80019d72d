/*
 * Sculpts the animal slimes, one function to an animal, by handing coloured shapes to the Sculptor
 * passed in; nothing is returned. Each function calls Body first, then sets what differs in the
 * face, then puts features on the surface by bearings, where a first number of 0 is the side of
 * the nose and 180 the back. Features are modelled round their own foot at the origin, so they are
 * bent, turned and shifted before they are placed, and the order of those calls matters. The
 * helpers at the top hold the features that several animals share.
 */
#include <cmath>

#include "content/slimes/kinds.h"

namespace pluvenna::kinds {
namespace {

using namespace palette;
using Mouth = FaceStyle::Mouth;

constexpr Color kInnerEar = Hex(0xFFAEC2);
// Also colours the frog's pupils and the tips of the fox's ears, so a change here reaches more
// than noses.
constexpr Color kNose = Hex(0x4A3038);

// An ear with a smaller copy of itself as its lining.
Shape Lined(const Shape& ear, Color lining, float forward) {
  // Scaling is about the foot of the ear, so the lining shares that foot and is then raised by
  // 0.02. `forward` has to bring it out through the front: the bunny's ear is 0.045 deep from its
  // middle, its lining 0.6 of that, 0.027, and a shift of 0.028 takes the lining to 0.055. Only
  // the ear is made glossy, since Glossy works on a copy.
  return Glossy(ear) + ear.Scaled(0.6f, 0.74f, 0.6f).Painted(lining).At(0, 0.02f, forward);
}

// `size` is half the width, and the nose is flattened from it: 0.02 gives a nose 0.04 wide and
// about 0.029 high. The mouth is left as the face has it, unlike in AddBeak.
void AddNose(Sculptor& s, Color color, float size) {
  s.Add(s.Fine(Glossy(s.Ball({size, size * 0.72f, size * 0.7f}).Painted(color).At(s.Point({0, 8})))));
}

// The beak takes the place of the mouth. An assignment to the whole of s.face after this call
// would overwrite that choice, so such an assignment belongs before it.
void AddBeak(Sculptor& s) {
  s.face.mouth = Mouth::None;
  s.Add(Glossy(s.Plant(s.Horn(0.058f, 0.095f).Scaled(1, 1, 0.62f).Painted(Hex(0xFF9A33)), {0, 7})));
}

// The knob must be modelled round the origin, because it is moved to `end`, the last knot of the
// stalk. The stalk begins 0.03 below the point it is planted at, which hides its root.
void AddFeelers(Sculptor& s, Color stalk, const Shape& knob) {
  const Vec3 end{0.14f, 0.17f, 0.07f};
  const Shape feeler = s.Limb({{0.06f, -0.03f, 0.05f}, {0.08f, 0.09f, 0.05f}, end}, 0.013f).Painted(stalk);
  s.Top((feeler + Glossy(knob).At(end)).Paired());
}

}  // namespace

void Chick(Sculptor& s) {
  s.Body(Hex(0xFFD23F), Hex(0xFFF59B), {.height = 0.38f});
  AddBeak(s);
  // The upper edge of the eggshell, as a height for each yaw. The arcsine of a cosine is a zigzag
  // between -1.57 and 1.57, so the edge has eight teeth of about 6.3 up and down, and the sine
  // makes one side higher than the other. At yaw 0 it gives 41 + 0 + 6.3 = 47.3, at 22.5 it gives
  // 41 + 3.4 - 6.3 = 38.2. The 8 must stay whole, or the edge would not meet itself after a full
  // turn.
  const auto cracked = [](float yaw) {
    return 41 + 9 * std::sin(Radians(yaw)) + 4 * std::asin(std::cos(Radians(yaw * 8)));
  };
  s.Add(s.Coat(cracked, 0.03f, 8).Gradient(Hex(0xFFF0DC), kWhite));
  const Shape tuft = s.Petal(0.06f, 0.15f, 0.045f).Painted(Hex(0xFFD23F));
  // Paired applies to the small tilted petal alone; the upright one stands in the middle and must
  // not be doubled.
  s.Top(tuft.At(0, 0.02f, 0) + tuft.Scaled(0.8f).TurnedZ(-42).At(0, 0.02f, 0).Paired());
  // A petal grows upwards from its foot, so a turn of 115 degrees leaves the wing pointing 25
  // degrees below the horizontal. The puppy's ears hang in the same way.
  s.Pair(Glossy(s.Petal(0.13f, 0.22f, 0.15f).Painted(Hex(0xFFC92E)).TurnedZ(-115).At(-0.05f, 0.02f, 0)),
         {90, 5}, {12, 1.6f});
  s.Tail(s.Horn(0.08f, 0.17f).Painted(Hex(0xFFC92E)).TurnedX(-55).At(0, 0, 0.04f), 0);
}

void Bunny(Sculptor& s) {
  s.Body(Hex(0xFFC9DC), Hex(0xFFF7FA));
  // This replaces the whole face, so a field that is not named here goes back to its default.
  // Single fields set earlier would be lost.
  s.face = {.iris = Hex(0xE0567E), .cheeks = Hex(0xFF94B3), .mouth = Mouth::Muzzle, .lashes = true};
  AddNose(s, Hex(0xFF7DA0), 0.02f);
  const Shape ear = Lined(s.Petal(0.17f, 0.46f, 0.09f).Painted(Hex(0xFFF3F7)), kInnerEar, 0.028f);
  // The bend comes first, while the ear still stands upright along its own axis; after the turn it
  // would curve about a different line.
  s.Pair(ear.Bent(22).TurnedZ(-4).At(-0.01f, -0.07f, 0), {90, 68}, {5, 0.45f});
  s.Tail(s.Ball(0.095f).At(0, 0, -0.04f), -8, {14, 1.5f});
}

void Kitten(Sculptor& s) {
  const Color fur = Hex(0xFFC98A), stripes = Hex(0xE8823A);
  s.Body(Hex(0xFFAE5E), Hex(0xFFD9A3), {.radius = 0.41f, .height = 0.35f});
  s.face = {.iris = Hex(0x6DB843), .cheeks = Hex(0xFF8F8F), .mouth = Mouth::Muzzle};
  AddNose(s, Hex(0xFF7D90), 0.02f);
  s.Add(s.Mark(s.Oval(0.045f, 0.2f).Painted(stripes), {0, 52}) +
        s.Mark(s.Oval(0.04f, 0.15f).Painted(stripes), {19, 52}).Paired());
  // Two whiskers to a side, which fan out because the slope grows by 2.4 along their length: one
  // falls from -0.02 to -0.048, the other rises from 0.025 to 0.06.
  for (float slope : {-0.02f, 0.025f}) {
    const Shape whisker = s.Limb({{0, slope, 0}, {0.13f, slope * 2.4f, 0}}, 0.006f).Painted(kCocoa);
    s.Add(s.Fine(whisker.At(s.Point({54, 6})).Paired()));
  }
  const Shape ear = Lined(s.Horn(0.125f, 0.23f).Scaled(1, 1, 0.6f).Painted(fur), kInnerEar, 0.04f);
  s.Pair(ear.TurnedZ(-26).At(-0.03f, -0.05f, 0), {82, 52});
  const Shape tail =
      s.Limb({{0, 0, 0.03f}, {0.18f, 0.02f, -0.1f}, {0.42f, 0.12f, -0.04f}, {0.44f, 0.32f, 0}}, 0.045f);
  s.Tail(Glossy(tail.Gradient(fur, stripes)), -15, {20, 0.5f});
}

void Honeybee(Sculptor& s) {
  const Color dark = Hex(0x5E4030);
  s.Body(Hex(0xFFB81F), Hex(0xFFE566));
  // The stripes are rings about one centre at the back, the innermost a full disc because its
  // inner radius is 0. The body shows through the gaps from 0.26 to 0.39 and from 0.51 to 0.62.
  s.Add(s.Mark((s.Hoop(0.62f, 0.74f) + s.Hoop(0.39f, 0.51f) + s.Hoop(0, 0.26f)).Painted(dark), {180, -6}, 1));
  AddFeelers(s, dark, s.Ball(0.038f).Painted(dark));
  const Shape wing = s.Petal(0.2f, 0.33f, 0.035f).TurnedZ(-42) + s.Petal(0.14f, 0.24f, 0.03f).TurnedZ(-84);
  s.Pair(
      Glowing(Glossy(wing.Gradient(Hex(0xBFE9FF), kWhite, kRight)), 0.4f).TurnedY(15).At(-0.02f, -0.02f, 0),
      {125, 45}, {11, 5});
  s.Tail(s.Horn(0.045f, 0.13f).Painted(kCream).TurnedX(-80).At(0, 0, 0.01f), 0);
}

void Bear(Sculptor& s) {
  const Color fur = Hex(0xCF9868), muzzle = Hex(0xFFEBD1);
  s.Body(Hex(0xB0754A), Hex(0xDDAA7A), {.radius = 0.415f, .shoulders = 2.15f});
  s.face = {.cheeks = Hex(0xFF9C8F), .mouth = Mouth::Muzzle};
  s.Add(s.Mark(s.Oval(0.21f, 0.17f).Painted(muzzle), {0, 3}));
  AddNose(s, kNose, 0.032f);
  // The lining takes the colour of the muzzle, so that the two pale parts match.
  s.Pair(Lined(s.Petal(0.23f, 0.22f, 0.12f).Painted(fur), muzzle, 0.036f).TurnedZ(-32).At(-0.04f, -0.06f, 0),
         {85, 50});
  s.Tail(s.Ball(0.075f).Painted(fur).At(0, 0, -0.02f), -8);
}

void Frog(Sculptor& s) {
  const Color skin = Hex(0x3FBF5F);
  s.Body(Hex(0xF0F5B8), Hex(0xFFFDE3), {.radius = 0.41f, .height = 0.33f, .shoulders = 2.2f});
  s.face.mouth = Mouth::Wide;
  s.Add(Glossy(s.Hood(36, -34).Gradient(Hex(0x22A35C), Hex(0x5CD66B))));
  // Three layers, each a little further forward than the one before so that it is not swallowed:
  // the ball ends at 0.11, the glowing white at 0.08 + 0.04 = 0.12 and the pupil at 0.112 + 0.02 =
  // 0.132.
  const Shape eye = Glossy(s.Ball(0.11f).Painted(Hex(0x5CD66B))) +
                    Glowing(s.Ball({0.072f, 0.072f, 0.04f}).At(0, 0.018f, 0.08f), 0.6f) +
                    s.Ball({0.036f, 0.04f, 0.02f}).Painted(kNose).At(-0.006f, 0.02f, 0.112f);
  s.Pair(eye.At(0, 0.065f, 0), {72, 54});
  s.Add(Glossy(s.Ball({0.11f, 0.05f, 0.14f}).Painted(skin).TurnedY(35).At(0.35f, 0.045f, 0.2f).Paired()));
}

void Snail(Sculptor& s) {
  const Color skin = Hex(0xFFE9B8);
  s.Body(Hex(0xF2CF8F), Hex(0xFFF4D4), {.radius = 0.38f, .height = 0.34f});
  AddFeelers(s, Hex(0xE0AE66), s.Ball(0.045f).Painted(skin));
  std::vector<Vec3> whorl;
  constexpr int kKnots = 13;
  for (int i = 0; i < kKnots; ++i) {
    // Two full turns in twelve steps of 60 degrees, winding in from 0.22 to 0.02. Dividing by one
    // less than the number of knots makes the last share exactly 1.
    const float share = i / (kKnots - 1.0f), angle = share * 2 * kTau, reach = Lerp(0.22f, 0.02f, share);
    // The root lets the spiral climb quickly at first and then level off, as the side of the ball
    // does. Half way it is at 0.142 where the ball's surface is at 0.156, so the tube stays partly
    // sunk and partly visible.
    whorl.emplace_back(0.075f + 0.095f * std::sqrt(share), -reach * std::cos(angle),
                       -reach * std::sin(angle));
  }
  const Shape shell = s.Ball({0.17f, 0.3f, 0.3f}).Gradient(Hex(0xE8618C), Hex(0xFF9E9E)) +
                      s.Limb(whorl, 0.05f, 0.022f).Painted(Hex(0xFFD6C9)).Paired();
  s.Add(Glossy(shell.TurnedY(-104).At(0.2f, 0.58f, -0.27f)));
  s.Tail(Glossy(s.Horn(0.13f, 0.3f).Scaled(1, 1, 0.6f).Painted(Hex(0xF5D69C)).TurnedX(-88).At(0, 0, 0.08f)),
         -28);
}

void Puppy(Sculptor& s) {
  const Color patch = Hex(0xB9794A);
  s.Body(Hex(0xF5DDBA), Hex(0xFFFAF0));
  s.face.mouth = Mouth::Muzzle;
  AddNose(s, kNose, 0.034f);
  // Neither patch is paired: one lies to one side of the face and the other on the back, so the
  // coat is uneven on purpose.
  s.Add(s.Mark(s.Oval(0.22f, 0.25f).Painted(Hex(0xE8B783)), {-27, 20}) +
        s.Mark(s.Oval(0.3f, 0.24f).Painted(patch), {150, 30}));
  // The tag has to clear the collar. The ring reaches 0.375 + 0.028 = 0.403 from the middle, and
  // the tag spans 0.39 to 0.43.
  s.Add(s.Ring(0.375f, 0.028f).Painted(Hex(0x4FA3F0)).At(0, 0.11f, 0) +
        s.Fine(Glossy(s.Ball({0.045f, 0.045f, 0.02f}).Painted(kGold).At(0, 0.085f, 0.41f))));
  s.Pair(Glossy(s.Petal(0.13f, 0.36f, 0.2f).Painted(patch).Bent(40).TurnedZ(-118).At(-0.04f, 0.035f, 0)),
         {85, 52}, {5, 0.9f});
  s.Tail(Glossy(s.Limb({{0, 0, 0.02f}, {0, 0.06f, -0.11f}, {0, 0.2f, -0.14f}}, 0.05f, 0.03f).Painted(patch)),
         0, {32, 3});
}

void Ladybird(Sculptor& s) {
  const Color dark = Hex(0x3F3040);
  s.Body(Hex(0xFFD9C2), Hex(0xFFF1E3));

  s.Add(Glossy(s.Hood(39, -28).Gradient(Hex(0xE82C3C), Hex(0xFF5F52))));
  // The shift along z lifts the spots off the body to lie over the hood, and the seam below uses
  // the same shift. The first bearing names its type because the type of the list is deduced from
  // it.
  for (Bearing at : {Bearing{38, 56}, {76, 22}, {118, 48}, {122, 2}, {158, 22}}) {
    s.Add(s.Mark(s.Oval(0.13f, 0.13f).Painted(dark).At(0, 0, -0.034f), at).Paired());
  }
  // The knots are in a straight line; the ones in between give the seam places to bend when it is
  // wrapped round the back.
  const Shape seam = s.Stroke({{0, -0.5f}, {0, -0.25f}, {0, 0}, {0, 0.25f}, {0, 0.5f}}, 0.016f);
  s.Add(s.Fine(s.Mark(seam.Painted(dark).At(0, 0, -0.034f), {180, 65})));
  AddFeelers(s, dark, s.Heart(0.085f).Painted(dark));
}

void Penguin(Sculptor& s) {
  const Color coat = Hex(0x46598F), muffs = Hex(0xFF8FB3);
  s.Body(Hex(0x3B4B80), Hex(0x667DBD), {.radius = 0.385f, .height = 0.4f});
  AddBeak(s);
  s.Add(s.Mark(s.Oval(0.32f, 0.38f), {22, 13}).Paired() + s.Mark(s.Oval(0.68f, 0.42f), {0, -14}, 1));
  // The muffs cover the ends of the headband and must move with it. The arc ends at 30 degrees,
  // which is 0.41 * 0.87 = 0.355 across and 0.26 + 0.205 = 0.465 up, next to the muffs at 0.35 and
  // 0.45.
  s.Add(Tube(Arc(0.41f, 30, 150, s.Sides(0.4f) / 2), 0.02f, s.Sides(0.02f)).Painted(kCream).At(0, 0.26f, 0) +
        s.Ball({0.08f, 0.115f, 0.115f}).Painted(muffs).TurnedZ(28).At(0.35f, 0.45f, 0).Paired());
  s.Add(s.Ball({0.085f, 0.035f, 0.1f}).Painted(Hex(0xFF9A33)).At(0.15f, 0.03f, 0.32f).Paired());
  s.Pair(Glossy(s.Leaf(0.17f, 0.26f, 0.07f).Painted(coat).TurnedY(60).TurnedZ(-122).At(-0.04f, 0.02f, 0)),
         {90, 2}, {12, 1.1f});
}

void Lamb(Sculptor& s) {
  s.Body(Hex(0xFFCDB3), Hex(0xFFE8D9), {.radius = 0.37f, .height = 0.34f});
  s.face = {.mouth = Mouth::Muzzle, .lashes = true};
  AddNose(s, Hex(0xF08A8A), 0.018f);
  const Shape curl = s.Ball(0.125f).Gradient(Hex(0xF5EBE6), kWhite);
  for (Bearing at : {Bearing{30, 58}, {90, 8}, {100, 48}, {128, -8}, {148, 30}}) {
    s.Add(curl.At(s.Point(at)).Paired());
  }
  // These curls lie on the middle line, where a mirrored twin would fall on the same spot, so they
  // are not paired.
  for (Bearing at : {Bearing{0, 82}, {180, 60}, {180, -2}}) s.Add(curl.Scaled(1.15f).At(s.Point(at)));
  // The horn winds in while z keeps growing from 0 to 0.11, which carries the inner end out past
  // the start of the coil.
  const std::vector<Vec3> coil{{0, 0.04f, 0},
                               {0.12f, 0.1f, 0.03f},
                               {0.21f, 0.01f, 0.05f},
                               {0.15f, -0.08f, 0.08f},
                               {0.09f, -0.02f, 0.11f}};
  s.Pair(Glossy(s.Limb(coil, 0.062f, 0.025f).Painted(Hex(0xE8B362))), {66, 36}, {});
}

void Fox(Sculptor& s) {
  const Color fur = Hex(0xFF8A3D);
  s.Body(Hex(0xF56F2A), Hex(0xFFA552));
  s.face = {.iris = Hex(0xD98A1F), .mouth = Mouth::Muzzle};
  s.Add(s.Mark(s.Oval(0.46f, 0.3f).TurnedZ(-18).Painted(kCream), {30, -10}).Paired() +
        s.Fine(s.Mark(s.Oval(0.06f, 0.04f).Painted(kCream), {20, 35}).Paired()));
  AddNose(s, kNose, 0.026f);
  // The paint goes by height in the ear's own space, before it is turned: fur up to 0.2, dark from
  // 0.27 to the tip at 0.34. Lined repaints its copy entirely, so the dark tip does not show in
  // the lining.
  const Shape ear = s.Horn(0.135f, 0.34f).Scaled(1, 1, 0.55f).Painted([&](Vec3 p, Vec3) {
    return Lerp(fur, kNose, SmoothStep(0.2f, 0.27f, p.y));
  });
  s.Pair(Lined(ear, kCream, 0.042f).TurnedZ(-22).At(-0.03f, -0.06f, 0), {85, 54});
  // The tail is painted before it is enlarged, so the cream begins at 0.34 * 1.15 = 0.39 of the
  // finished length of 0.69.
  const Shape brush = s.Leaf(0.32f, 0.6f, 0.3f).Painted([&](Vec3 p, Vec3) {
    return Lerp(fur, kCream, SmoothStep(0.34f, 0.42f, p.y));
  });
  s.Tail(brush.Scaled(1.15f).Bent(-48).TurnedZ(-82).TurnedY(14).At(0, 0, 0.03f), -10, {14, 0.55f});
}

void Whale(Sculptor& s) {
  const Color skin = Hex(0x4A8FE8);
  s.Body(Hex(0x3C7BDB), Hex(0x77B9FA), {.radius = 0.43f, .height = 0.33f, .shoulders = 2.25f});
  s.face = {.iris = Hex(0x3D78C9), .ink = Hex(0x1E2852), .mouth = Mouth::Wide};
  s.Add(s.Mark(s.Oval(0.8f, 0.34f).Painted(Hex(0xE8F7FF)), {0, -31}));
  const Shape jet =
      s.Limb({{0, -0.02f, 0}, {0.02f, 0.15f, 0}, {0.09f, 0.21f, 0}, {0.15f, 0.16f, 0}}, 0.014f, 0.04f);
  s.Top(Glowing(Glossy(jet.Gradient(Hex(0x8FE0FF), Hex(0xE6FAFF)).Around(4)), 0.4f));
  s.Pair(Glossy(s.Leaf(0.18f, 0.22f, 0.07f).Painted(skin).TurnedY(70).TurnedZ(-108).At(-0.04f, 0, 0)),
         {85, -10}, {12, 0.8f});
  // Both the stem and the flukes end here. It lies at x = 0, so the two mirrored flukes stay
  // joined at their foot.
  const Vec3 end{0, 0.24f, -0.2f};
  s.Tail(Glossy((s.Limb({{0, 0, 0.08f}, {0, 0.06f, -0.13f}, end}, 0.14f, 0.045f) +
                 s.Leaf(0.15f, 0.24f, 0.06f).TurnedZ(-58).At(end).Paired())
                    .Painted(skin)),
         -8);
}

void Crab(Sculptor& s) {
  const Color shell = Hex(0xFF6250);
  s.Body(Hex(0xF5503F), Hex(0xFF9478), {.radius = 0.41f, .height = 0.3f, .shoulders = 2.2f});
  s.face.cheeks = Hex(0xFFC7B3);
  s.Add(s.Mark(s.Oval(0.44f, 0.24f).Painted(Hex(0xFFE6CF)), {0, -28}));
  const Shape pincer =
      s.Leaf(0.16f, 0.27f, 0.13f).Bent(-55).TurnedZ(-38) + s.Leaf(0.11f, 0.2f, 0.1f).Bent(50).TurnedZ(42);
  const Vec3 wrist{0.1f, 0.12f, 0.03f};
  s.Pair(Glossy(s.Limb({{-0.03f, -0.02f, 0}, wrist}, 0.036f).Painted(shell) +
                pincer.Gradient(shell, Hex(0xFFA98F)).TurnedZ(-8).At(wrist)),
         {80, 22}, {10, 0.9f});
  // The leg is modelled in place beside the body, not at the origin, so turning it swings it round
  // the slime's axis. Three yaws, paired, make six legs. It starts at 0.34, inside the body's
  // radius of 0.41, so no gap shows at the joint.
  const Shape leg = s.Limb({{0.34f, 0.14f, 0}, {0.47f, 0.13f, 0}, {0.52f, 0.02f, 0}}, 0.03f, 0.016f);
  for (float yaw : {-14.0f, 10.0f, 34.0f}) s.Add(leg.Painted(shell).TurnedY(yaw).Paired());
  s.Add(s.Fine(s.Plant(s.Star(0.085f).Painted(kYellow).TurnedX(90).At(0, 0.02f, 0), {-35, 52})));
}

void Butterfly(Sculptor& s) {
  s.Body(Hex(0xD9A6F7), Hex(0xFBE6FF), {.radius = 0.37f, .tip = 0.04f});
  s.face = {.iris = Hex(0xA85CD9), .lashes = true};
  AddFeelers(s, Hex(0x8A5CC2), s.Ball(0.032f).Painted(kYellow));
  // The spot grows with the lobe and sits at 0.7 of its length. Its half depth of 0.026 is more
  // than the petal's 0.02, so a single ball shows on both faces of the wing.
  const auto lobe = [&](float width, float length, Color edge) {
    return s.Petal(width, length, 0.04f).Gradient(Hex(0x9C7BF5), edge) +
           s.Fine(s.Ball({width * 0.2f, width * 0.24f, 0.026f}).Painted(kCream).At(0, length * 0.7f, 0));
  };
  const Shape wing =
      lobe(0.36f, 0.54f, Hex(0x5CE0F0)).TurnedZ(-42) + lobe(0.26f, 0.42f, Hex(0xFF8FC4)).TurnedZ(-96);
  s.Pair(Glowing(wing, 0.35f).TurnedY(14).At(-0.03f, 0, 0), {148, 25}, {9, 1.3f});
}

}  // namespace pluvenna::kinds
