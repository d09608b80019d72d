#include "engine/graphics/contact_shadow.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/geometry.h"

namespace pluvenna {
namespace {

constexpr Color kShade = Color::Hex(0x24385A);
// A caster this high leaves a blob of half the size and strength.
constexpr float kHalvingHeight = 1.6f;

const MaterialPtr& ShadowMaterial() {
  // Ahead of all other blended things, which lie above the ground that it darkens.
  static const MaterialPtr material =
      MakeMaterial({.shader = "shadow", .blend = Blend::Alpha, .doubleSided = true, .order = -10});
  return material;
}

}  // namespace

ContactShadow::ContactShadow(float radius) : Renderer(ShadowMaterial()), radius(radius) {}

void ContactShadow::Submit(DrawList& list) const {
  const Mat4& world = GetNode().WorldMatrix();
  Vec3 center = world[3];
  float nearness = 1;
  if (caster) {
    const Vec3 above = caster->Position();
    nearness = kHalvingHeight / (kHalvingHeight + std::max(above.y - center.y, 0.0f));
    center = {above.x, center.y, above.z};
  }

  const Vec3 level(nearness, 0, nearness);
  const Vec3 right = Vec3(world[0]) * level * radius.x;
  const Vec3 ahead = Vec3(world[2]) * level * radius.y;
  if (!list.Sees(Bounds::Around(center, (glm::abs(right) + glm::abs(ahead)) * 2.0f))) return;
  AppendQuad(list.Stream(material, properties, center), center, right, ahead,
             kShade.WithAlpha(strength * nearness) * tint);
}

}  // namespace pluvenna
