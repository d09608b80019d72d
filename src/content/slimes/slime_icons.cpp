#include "content/slimes/slime_icons.h"

#include <fmt/format.h>

#include <array>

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

// Without an outline the pale kinds would melt into a cream card. It is a darker shade of what it borders.
Bitmap Outlined(const Bitmap& picture) {
  constexpr int kDirections = 12;
  constexpr float kWidth = 3;
  constexpr Vec3 kDarkening{0.56f, 0.42f, 0.42f};
  std::array<glm::ivec2, kDirections> offsets;
  for (int i = 0; i < kDirections; ++i)
    offsets[i] = glm::round(Euler(0, 0, 360.0f * i / kDirections) * kUp * kWidth);

  Bitmap outlined = picture;
  for (int y = 0; y < picture.size.y; ++y) {
    for (int x = 0; x < picture.size.x; ++x) {
      const Pixel own = picture.At(x, y);
      if (own.a == 255) continue;
      Pixel nearby = own;
      for (glm::ivec2 offset : offsets) {
        const glm::ivec2 at = glm::clamp(glm::ivec2(x, y) + offset, glm::ivec2(0), picture.size - 1);
        if (picture.At(at.x, at.y).a > nearby.a) nearby = picture.At(at.x, at.y);
      }
      outlined.At(x, y) = Pixel(Lerp(Vec3(nearby) * kDarkening, Vec3(own), own.a / 255.0f), nearby.a);
    }
  }
  return outlined;
}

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
