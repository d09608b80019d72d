/*
 * Builds the wrapped presents, one for each wrapping and island spot, and stores their controllers
 * in the game by index. In each, the root node takes the tap, "foot" carries the yaw, "box" stands
 * on it and "lid" is a child of the box. PresentMotions makes one set of clips that all the
 * presents share. Its tracks find parts by these names, so a renamed node needs its tracks renamed
 * too.
 */
#include "content/effects/effect_kit.h"
#include "content/island/map.h"
#include "content/kit/kit.h"
#include "content/offers/offers.h"
#include "core/game_manager.h"
#include "engine/animation/animator.h"
#include "engine/graphics/contact_shadow.h"
#include "engine/physics/collider.h"
#include "world/offers/present_ctrl.h"

namespace pluvenna {
namespace {

struct Wrapping {
  Color paper;
  Color ribbon;
  float yaw;
};

// They match the presents' icons.
constexpr std::array<Wrapping, GameManager::kPresentCount> kWrappings{{
    {Color::Hex(0xFF7FA3), palette::kYellow, 24},
    {Color::Hex(0xB28EF5), palette::kYellow, -28},
    {Color::Hex(0x66C6FA), kWhite, 32},
}};

constexpr float kWidth = 0.74f;
constexpr float kHeight = 0.56f;
constexpr float kLidHeight = 0.2f;

const MaterialPtr& WrappingMaterial() {
  static const MaterialPtr material = MakeMaterial({.shader = "lit"});
  return material;
}

// A block with a ribbon over each of its sides.
Shape Wrapped(Vec3 size, Color paper, Color ribbon) {
  constexpr float kRibbonWidth = 0.17f, kRibbonLift = 0.024f;
  // The lift makes the ribbon stand out by 0.012 on each side. The turned copy fits just as well
  // only because the blocks are as wide as they are deep.
  const Shape band = Box({kRibbonWidth, size.y + kRibbonLift, size.z + kRibbonLift}).Painted(ribbon);
  return RoundedBox(size, 0.045f).Gradient(Lerp(paper, palette::kCocoa, 0.08f), paper) + band +
         band.TurnedY(90);
}

Shape Bow(Color ribbon) {
  const Shape loop =
      Torus(0.12f, 0.048f, 10, 5).Scaled(1.25f, 1.7f, 0.85f).TurnedX(90).At(0.17f, 0, 0).TurnedZ(28);
  return (loop.Paired() + Sphere(0.08f, 8, 4)).Painted(ribbon);
}

Shape Lid(const Wrapping& wrapping) {
  const Vec3 size{kWidth + 0.1f, kLidHeight, kWidth + 0.1f};
  // Turning the bow by the opposite of the foot's yaw makes the bows of all the presents face the
  // same way.
  return Wrapped(size, Lerp(wrapping.paper, kWhite, 0.2f), wrapping.ribbon) +
         Bow(wrapping.ribbon).TurnedY(-wrapping.yaw).At(0, kLidHeight / 2 + 0.05f, 0);
}

// It drops in, then every few seconds gives an impatient hop; taken, it throws its lid and is gone.
std::shared_ptr<const AnimatorController> PresentMotions() {
  auto motions = std::make_shared<AnimatorController>();
  const Vec3 whole{1}, squashed{1.16f, 0.8f, 1.16f}, stretched{0.9f, 1.16f, 0.9f};
  // The keys start at 2.2 seconds, which leaves a pause. The hop from 2.42 to 2.82 lies between
  // the two squashes at 2.4 and 2.88.
  motions->Add("Idle", 3.4f)
      .Loop()
      .Scale("box", {{2.2f, whole},
                     {2.4f, squashed},
                     {2.55f, stretched},
                     {2.8f, whole},
                     {2.88f, squashed},
                     {3.4f, whole, Ease::Elastic}})
      .Move("box", {{2.42f, {}}, {2.62f, {0, 0.24f, 0}, Ease::Out}, {2.82f, {}, Ease::In}})
      .Turn("lid", {{2.45f, {}}, {2.65f, {0, 0, 9}}, {2.85f, {0, 0, -5}}, {3.1f, {}}});
  // The box lands at 0.45, when the shadow reaches full size, and is flattest at 0.55. With no
  // fade, the drop starts at once from its own first pose.
  motions->Add(PresentCtrl::kShowState, 1.2f, {.fade = 0, .next = "Idle"})
      .Move("box", {{0, {0, 2.5f, 0}}, {0.45f, {}, Ease::In}})
      .Scale(
          "box",
          {{0, {}}, {0.3f, stretched}, {0.45f, stretched}, {0.55f, squashed}, {1.2f, whole, Ease::Elastic}})
      .Grow("shadow", {{0, 0}, {0.45f, 1}});
  // The lid flies off from 0.3 to 0.9. After that the box shrinks to nothing and takes the lid,
  // its child, along.
  motions->Add(PresentCtrl::kHideState, 1.3f)
      .Scale("box", {{0, whole},
                     {0.25f, squashed},
                     {0.4f, stretched},
                     {0.9f, whole, Ease::Elastic},
                     {1.3f, {}, Ease::In}})
      .Move("lid", {{0.3f, {}}, {0.9f, {0.3f, 1.2f, 0}, Ease::Out}})
      .Turn("lid", {{0.3f, {}}, {1.3f, {0, 200, -50}, Ease::Out}})
      .Grow("shadow", {{0.9f, 1}, {1.3f, 0, Ease::In}});
  return motions;
}

PresentCtrl& BuildPresent(Node& parent, int index, std::shared_ptr<const AnimatorController> motions) {
  const Wrapping& wrapping = kWrappings[index];
  Node& node = parent.AddChild("present" + KeyOf(index), map::kPresents[index]);
  node.SetActive(false);
  Node& foot = node.AddChild("foot").SetLocalRotation(Euler(0, wrapping.yaw, 0));
  foot.AddChild("shadow").Add<ContactShadow>(kWidth);
  // The body is raised by half its height so that its origin is at the base, and squashing keeps
  // it on the ground.
  const Shape body =
      Wrapped({kWidth, kHeight, kWidth}, wrapping.paper, wrapping.ribbon).At(0, kHeight / 2, 0);
  Node& box = effects::AddPart(foot, "box", {}, body.ToMesh(), WrappingMaterial());
  effects::AddPart(box, "lid", kHeight * kUp, Lid(wrapping).ToMesh(), WrappingMaterial());

  PresentCtrl& present = node.Add<PresentCtrl>();
  present.index = index;
  present.anim = &node.Add<Animator>(std::move(motions));
  // Tall enough to take a tap on the icon above it too.
  present.collider = &node.Add<BoxCollider>(Vec3(1.3f, 2.1f, 1), Vec3(0, 1, 0));
  // The burst hangs from the root, 0.76 up, so it does not shrink with the box.
  present.effect = &node.AddChild("burst", (kHeight + kLidHeight) * kUp);
  present.effect->SetActive(false);
  effects::AddCelebration(*present.effect, 0.8f, 0.3f);
  return present;
}

}  // namespace

void BuildPresents(Node& root, GameManager& game) {
  Node& parent = root.AddChild("Presents");
  const auto motions = PresentMotions();
  for (int index = 0; index < GameManager::kPresentCount; ++index) {
    game.mPresentCtrl[index] = &BuildPresent(parent, index, motions);
  }
}

}  // namespace pluvenna
