#include "content/slimes/slime_icons.h"

#include <fmt/format.h>

#include "content/kit/icon_outline.h"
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

std::shared_ptr<Texture> PaintIcon(int kind) {
  if (!GraphicsDevice::Instance) return nullptr;
  View view{.rotation = Euler(kPitch, 0, 0), .fieldOfView = Degrees(kShotHeight / kDistance), .aspect = 1};
  view.position = kFocus - view.rotation * kForward * kDistance;
  DrawList list;
  list.Begin(view);
  list.Add({.mesh = SlimeModelOf(kind).nearMesh,
            .material = SlimeMaterial(),
            .model = glm::mat4_cast(Euler(0, kModelYaw, 0))},
           kFocus);
  return std::make_shared<Texture>(Outlined(list.Render(kIconSize)), Sampling{.mipmaps = true});
}

}  // namespace

std::string SlimeIconName(int kind) { return fmt::format("slime_{}", kind); }

void DefineSlimeIcons() {
  for (int kind = 0; kind < kSlimeKindCount; ++kind) {
    Sprite::Define(SlimeIconName(kind), [kind] { return PaintIcon(kind); });
  }
}

}  // namespace pluvenna
