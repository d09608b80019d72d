/*
 * Builds a plinth with a duck on it, hidden until something activates the stand, and registers
 * both with the GameManager.
 */
#include "content/extras/extras.h"
#include "content/island/map.h"
#include "content/kit/kit.h"
#include "core/game_manager.h"
#include "engine/graphics/mesh_renderer.h"

namespace pluvenna {
namespace {

// Also the height at which the duck is placed, so the two stay in contact when it changes.
constexpr float kPlinthHeight = 0.25f;

// Faces +z.
Shape Duck() {
  using namespace palette;
  // The lowest point is 0.26 - 0.32 * 0.85 = -0.012, so the body dips slightly into the plinth and
  // shows no gap.
  const Shape body = Sphere(0.32f).Scaled(1, 0.85f, 1.25f).At(0, 0.26f, 0);
  const Shape head = Sphere(0.21f).At(0, 0.62f, 0.2f);
  const Shape tail = Cone(0.14f, 0.3f).TurnedX(-55).At(0, 0.3f, -0.28f);
  const Shape beak = Sphere(0.1f).Scaled(1, 0.45f, 1.2f).Painted(kOrange).At(0, 0.58f, 0.41f);
  const Shape eyes = Sphere(0.03f, 6, 4).Painted(kCocoa).At(0.14f, 0.68f, 0.33f).Paired();
  // Yellow goes on before beak and eyes are joined, or it would cover their colours.
  return (body + head + tail).Painted(kYellow) + beak + eyes;
}

}  // namespace

void BuildAnimalStand(Node& root, GameManager& game) {
  const MaterialPtr material = MakeMaterial({.shader = "lit"});
  Node& stand = root.AddChild("AnimalStand", map::kTreeBase);
  stand.SetActive(false);
  stand.Add<MeshRenderer>(Frustum(0.65f, 0.55f, kPlinthHeight, 16).Painted(palette::kCream).ToMesh(),
                          material);

  Node& duck = stand.AddChild("Duck", kUp * kPlinthHeight);
  duck.Add<MeshRenderer>(Duck().ToMesh(), material);
  game.mGargoObjParent = &stand;
  game.mGargoObj = {&duck};
}

}  // namespace pluvenna
