/*
 * Supplies the shared materials, meshes, node helpers and particle styles from which effects are
 * put together. Materials and meshes are made on first use, kept in function statics and shared by
 * their users, so colour and opacity are set on a renderer's tint and not on the material. Styles
 * are returned by value: a caller may alter its copy before AddParticles hands it to a new
 * emitter, as AddCelebration does with Fountain. Cards and decals are parts that share one unit
 * square and differ in scale, turn and tint.
 */
#include "content/effects/effect_kit.h"

#include <map>

#include "content/kit/kit.h"
#include "engine/animation/animation.h"
#include "engine/graphics/geometry.h"
#include "engine/graphics/skinned_mesh_renderer.h"
#include "world/camera/camera_controller.h"

namespace pluvenna::effects {
namespace {

constexpr glm::ivec2 kSpriteSize{256};

// Half vectors on either side of the origin give a side of 1, so a card's local scale is its size.
const MeshPtr& UnitSquare() {
  static const MeshPtr square = [] {
    auto mesh = std::make_shared<Mesh>();
    AppendQuad(*mesh, Vec3(0), kRight / 2.0f, kUp / 2.0f, kWhite);
    return mesh;
  }();
  return square;
}

// Two units by one, so its particle size is half its length. It needs both sides because it
// tumbles.
const MeshPtr& ConfettiScrap() {
  static const MeshPtr scrap = Polygon({{-1, -0.5f}, {-1, 0.5f}, {1, 0.5f}, {1, -0.5f}}).TwoSided().ToMesh();
  return scrap;
}

// Thrown up and out, slowed by the air, and falling as it fades.
ParticleStyle Fountain(const MaterialPtr& material, int count, float radius, float delay) {
  // Distances, speeds and accelerations scale with `radius` while life and drag stay fixed, so a
  // fountain keeps its shape and timing at any size. At a radius of 2 the pieces leave at 3.6 to
  // 6.8.
  return {.material = material,
          .delay = delay,
          .burst = count,
          .radius = 0.15f * radius,
          .outward = {1, 0.8f, 0.6f},
          .life = {0.9f, 1.4f},
          .speed = {1.8f * radius, 3.4f * radius},
          .velocity = {0, 1.9f * radius, 0},
          .acceleration = {0, -2.4f * radius, 0},
          .drag = 3,
          .size = {0.14f * radius, 0.24f * radius},
          .sizeOverLife = {0.5f, 1, 1, 1, 0.9f, 0},
          .angle = {-25, 25},
          .spin = {-90, 90},
          .colors = Rainbow()};
}

// One quad that swells quickly and fades.
ParticleStyle Pulse(const MaterialPtr& material, float size, float seconds, float delay) {
  // The life is the whole length of the pulse, and `size` is reached only at its end. A size of 4
  // starts out 1 wide.
  return {.material = material,
          .delay = delay,
          .burst = 1,
          .life = seconds,
          .size = size,
          .sizeOverLife = {0.25f, 0.7f, 0.9f, 1},
          .colors = {kMagicLight},
          .alphaOverLife = {1, 0.9f, 0.4f, 0}};
}

}  // namespace

const std::vector<Color>& Rainbow() {
  static const std::vector<Color> colors{Color::Hex(0xFF8FB1), Color::Hex(0xFFB27A), Color::Hex(0xFFE57F),
                                         Color::Hex(0xA4E88C), Color::Hex(0x7FE3D8), Color::Hex(0x84C4FF),
                                         Color::Hex(0xC6A4FF)};
  return colors;
}

const MaterialPtr& SpriteMaterial(const std::string& name, Laid laid) {
  static std::map<std::pair<std::string, Laid>, MaterialPtr> materials;
  // A reference into the map: a new key yields an empty pointer, and assigning to it below fills
  // the cache. The key includes `laid`, since the same drawing needs another blend, order or depth
  // test for each way of laying it.
  MaterialPtr& material = materials[{name, laid}];
  if (!material) {
    material = MakeMaterial(
        {.shader = "sprite",
         .blend = laid == Laid::AsPaint ? Blend::Alpha : Blend::Additive,
         .doubleSided = true,
         .depthTest = laid != Laid::AsGlare,
         .order = laid == Laid::AsPaint ? kPaintOrder : kLightOrder,
         .properties = {{"_MainTex", std::make_shared<Texture>(name, kSpriteSize)}, {"_Lead", 0.3f}}});
  }
  return material;
}

const MaterialPtr& LuminousMaterial() {
  static const MaterialPtr material = MakeMaterial({.shader = "luminous"});
  return material;
}

Node& AddHidden(Node& parent, std::string name) {
  Node& child = parent.AddChild(std::move(name));
  child.SetActive(false);
  return child;
}

// Adds an Animation of its own to `node`. Where a card also needs show and hide clips, those go on
// its parent, as in BuildRays.
Clip& Repeat(Node& node, float seconds) {
  Animation& animation = node.Add<Animation>();
  animation.autoPlay = "Repeat";
  return animation.Add(animation.autoPlay, seconds).Loop();
}

Node& AddPart(Node& parent, std::string name, Vec3 position, MeshPtr mesh, const MaterialPtr& material) {
  Node& part = parent.AddChild(std::move(name), position);
  part.Add<SkinnedMeshRenderer>(std::move(mesh), material);
  return part;
}

Node& AddCard(Node& parent, std::string name, Vec3 position, float size, const MaterialPtr& material,
              Color color) {
  Node& card = AddPart(parent, std::move(name), position, UnitSquare(), material);
  card.Get<Renderer>()->tint = color;
  // The card leans by the camera's pitch alone, so it faces a camera that has not turned sideways.
  return card.SetLocalRotation(Euler(CameraController::kPitch, 0, 0)).SetLocalScale(size);
}

// Replaces the lean that AddCard gave with a quarter turn, which lays the square flat. The
// caller's position has to lift it slightly off the ground.
Node& AddDecal(Node& parent, std::string name, Vec3 position, float size, const MaterialPtr& material,
               Color color) {
  return AddCard(parent, std::move(name), position, size, material, color).SetLocalRotation(Euler(90, 0, 0));
}

// Returns the system and not its node, so that a caller can go on to set what the style lacks,
// such as the particle limit in AddRain.
ParticleSystem& AddParticles(Node& parent, std::string name, Vec3 position, ParticleStyle style) {
  return parent.AddChild(std::move(name), position).Add<ParticleSystem>(std::move(style));
}

void SetOpacity(Node& target, float opacity) { target.Get<Renderer>()->tint.a = opacity; }

// A glint covers `radius` in exactly its life, at a negative speed that points inward: for a
// radius of 1.6 that is -2 for 0.8 seconds. Emission stops one rush early, so the last glints
// arrive at `seconds`, which has to be longer than 0.8.
ParticleStyle Gathering(float radius, float seconds) {
  constexpr float kRushSeconds = 0.8f;
  return {.material = SpriteMaterial("sparkle"),
          .rate = 26,
          .duration = seconds - kRushSeconds,
          .radius = radius,
          .outward = {1, 1, 0.4f},
          .life = kRushSeconds,
          .speed = -radius / kRushSeconds,
          .size = {0.12f * radius, 0.22f * radius},
          .sizeOverLife = {0, 1, 0.8f, 0.2f},
          .spin = {-120, 120},
          .colors = {kWhite, kMagicLight, palette::kYellow}};
}

// The emitters share one delay, so they go off together. With a delay of 0 the pop starts as soon
// as `parent` becomes active, which suits a clip that switches it on.
void AddCelebration(Node& parent, float radius, float delay) {
  AddParticles(parent, "flash", {}, Pulse(SpriteMaterial("glow", Laid::AsGlare), 2.6f * radius, 0.5f, delay));
  AddParticles(parent, "ring", {},
               Pulse(SpriteMaterial("effects/ripple", Laid::AsGlare), 2.4f * radius, 0.6f, delay));
  AddParticles(parent, "stars", {}, Fountain(SpriteMaterial("mark_star"), 14, radius, delay));

  ParticleStyle hearts = Fountain(SpriteMaterial("mark_heart"), 8, radius, delay);
  hearts.colors = {palette::kHeart, palette::kBlossom};
  AddParticles(parent, "hearts", {}, hearts);

  // Scraps are about a quarter as large as the stars, and spin much faster so that they flutter.
  // Setting a mesh makes the style draw scraps in place of sprites.
  ParticleStyle confetti = Fountain(LuminousMaterial(), 40, radius, delay);
  confetti.mesh = ConfettiScrap();
  confetti.size = {0.035f * radius, 0.055f * radius};
  confetti.spin = {300, 700};
  confetti.sway = 0.12f * radius;
  AddParticles(parent, "confetti", {}, confetti);
}

}  // namespace pluvenna::effects
