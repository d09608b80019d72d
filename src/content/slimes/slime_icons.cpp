#include "content/slimes/slime_icons.h"

#include <fmt/format.h>

#include "content/slimes/slime_model.h"
#include "engine/graphics/draw_list.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"

namespace pluvenna {
namespace {

constexpr glm::ivec2 kIconSize{256};
// All kinds share one shot, so that they are the same size and stand on the same line in a list.
constexpr Vec3 kFocus{0, 0.46f, 0};
constexpr float kShotHeight = 1.42f;
constexpr float kDistance = 8;
constexpr float kPitch = 12;
// Turned a little aside, which shows tails and shells.
constexpr float kModelYaw = 166;

// Without an outline the pale kinds would melt into a cream card. It is a ring of darkened copies, each
// enlarged about the eye, which moves it behind the slime and leaves its picture the same.
void AddOutline(DrawList& list, const MeshPtr& mesh, const Mat4& model) {
  constexpr int kCopies = 10;
  constexpr float kWidth = 0.016f, kBehind = 1.3f;
  constexpr Color kDarkening{0.56f, 0.42f, 0.42f};
  static const MaterialPtr material = MakeMaterial({.shader = "unlit"});
  const View& view = list.GetView();
  for (int i = 0; i < kCopies; ++i) {
    const Vec3 aside = view.rotation * Euler(0, 0, 360.0f * i / kCopies) * kUp * kWidth;
    const Mat4 pushedBack =
        Compose(view.position + (aside - view.position) * kBehind, kNoRotation, Vec3(kBehind));
    list.Add({.mesh = mesh, .material = material, .model = pushedBack * model, .tint = kDarkening}, kFocus);
  }
}

std::shared_ptr<Texture> PaintIcon(int kind) {
  if (!GraphicsDevice::Instance) return nullptr;
  View view{.rotation = Euler(kPitch, 0, 0), .fieldOfView = Degrees(kShotHeight / kDistance), .aspect = 1};
  view.position = kFocus - view.rotation * kForward * kDistance;
  DrawList list;
  list.Begin(view);
  const MeshPtr& mesh = SlimeModelOf(kind).nearMesh;
  const Mat4 model = glm::mat4_cast(Euler(0, kModelYaw, 0));
  list.Add({.mesh = mesh, .material = SlimeMaterial(), .model = model}, kFocus);
  AddOutline(list, mesh, model);
  return std::make_shared<Texture>(list.Render(kIconSize), Sampling{.mipmaps = true});
}

}  // namespace

std::string SlimeIconName(int kind) { return fmt::format("slime_{}", kind); }

void DefineSlimeIcons() {
  for (int kind = 0; kind < kSlimeKindCount; ++kind) {
    Sprite::Define(SlimeIconName(kind), [kind] { return PaintIcon(kind); });
  }
}

}  // namespace pluvenna
