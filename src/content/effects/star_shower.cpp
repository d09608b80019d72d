/*
 * Assembles the night of the shooting stars and hands its parts to a ShootingStarEffectCtrl.
 * BuildStarShower puts sky, aurora, pool of light, sea glitter and falling stars on hidden nodes
 * and stores pointers to them in the controller. The parts that fade get an Animation of their own
 * with a pair of clips, while the lighting is moved by the players that come in with the Weather.
 * A part's renderers must exist before its clips are written, because FadeRenderers goes through
 * those it finds at that moment.
 */
#include "content/effects/effect_kit.h"
#include "content/effects/spectacles.h"
#include "content/island/map.h"
#include "content/kit/kit.h"
#include "world/effects/shooting_star_effect_ctrl.h"

namespace pluvenna {
namespace {

using namespace effects;

// Between the far mountains and the clouds.
constexpr float kSkyDepth = 335;

void AddStars(Node& group) {
  ParticleSystem& stars = AddParticles(group, "stars", {0, 115, kSkyDepth},
                                       {.material = SpriteMaterial("sparkle", Laid::AsLight),
                                        .delay = 0.6f,
                                        .rate = 80,
                                        .box = {560, 170, 0},
                                        .life = {2, 4},
                                        .size = {2.5f, 8},
                                        .sizeOverLife = {0, 1, 0.55f, 1, 0.55f, 0.9f, 0},
                                        .colors = {kWhite, kMagicLight, Color::Hex(0xBFD8FF)}});
  // At 80 stars a second and a mean life of 3 seconds, about 240 are alive at once, so the cap
  // leaves a little room above the average.
  stars.maxParticles = 260;
}

// Two curtains of northern lights, which their shader sets waving.
void AddAurora(Node& group) {
  const auto curtain = [](float foot, float height, float phase, Color low, Color high) {
    Shape sheet = Sheet(48, 1, [](float u, float v) { return Vec3(u, v, 0); });
    for (Vertex& vertex : sheet.vertices) {
      // The sheet starts as a unit square, so its positions double as texture coordinates. They
      // have to be read here, before the position is overwritten below.
      const Vec2 uv = vertex.uv = vertex.position;
      vertex.color = Lerp(low, high, uv.y);
      // The wave depends on uv.x alone, so foot and top of a column shift together and the curtain
      // keeps its height. In the first curtain, the top at uv.x = 0.5 lies at 58 + 20 * sin(5) +
      // 85, about 123.8.
      vertex.position = {Lerp(-330, 330, uv.x), foot + 20 * std::sin(uv.x * 9 + phase) + height * uv.y, 0};
    }
    return sheet;
  };
  const Shape lights = curtain(58, 85, 0.5f, Color::Hex(0x50FFC0, 0.6f), Color::Hex(0x6A7CFF, 0.5f)) +
                       curtain(98, 70, 3.1f, Color::Hex(0xFF80D8, 0.35f), Color::Hex(0x8A6CFF, 0.35f));
  AddPart(group, "curtains", {0, 0, kSkyDepth}, lights.ToMesh(),
          MakeMaterial({.shader = "aurora", .blend = Blend::Additive, .doubleSided = true}));
}

void AddSeaGlitter(Node& group) {
  // The box has no height and lies 0.15 above the water, which keeps the glitter from sinking into
  // the surface.
  AddParticles(group, "glitter", {0, map::kSeaLevel + 0.15f, 8},
               {.material = SpriteMaterial("sparkle", Laid::AsLight),
                .rate = 110,
                .box = {64, 0, 92},
                .life = {0.8f, 1.6f},
                .size = {0.3f, 0.75f},
                .sizeOverLife = {0, 1, 0},
                .colors = {kMagicLight, Color::Hex(0x9FE8FF)}});
}

ParticleSystem& AddShootingStars(Node& group) {
  constexpr float kHeight = 38;
  constexpr float kFallSeconds = 1.7f;
  constexpr Vec3 kLandingCenter{-2, 0, -16};
  constexpr Vec3 kFlight{-14, -kHeight, -34};
  // Starting at the landing point minus the flight puts the centre of the box at (12, 38, 18). The
  // stars share one velocity, so the 26 by 38 area they start from comes down undistorted round
  // kLandingCenter, at y = 0 after 1.7 seconds.
  ParticleSystem& stars =
      AddParticles(group, "stars", kLandingCenter - kFlight,
                   {.material = SpriteMaterial("effects/comet"),
                    .facing = Facing::Velocity,
                    .stretch = 8,
                    .rate = 12.5f,
                    .box = {26, 0, 38},
                    // Long enough for the tail to follow the head under.
                    .life = kFallSeconds + 0.3f,
                    .velocity = kFlight / kFallSeconds,
                    .size = {1.7f, 2.6f},
                    .colors = {palette::kYellow, kMagicLight, Color::Hex(0xFFC4E4), Color::Hex(0xB4ECFF)},
                    .alphaOverLife = {0, 1, 1, 1, 1, 1, 1, 1, 1, 0}});
  // Showing the shower's node is not enough to start the stars; the system has to be played
  // through the pointer that the controller gets.
  stars.playOnEnable = false;
  // Unbounded except for its top at sea level, so a star enters it wherever it goes under.
  stars.trigger = {{-kInfinity, -kInfinity, -kInfinity}, {kInfinity, map::kSeaLevel, kInfinity}};
  stars.GetNode().Add<NightWaterCtrl>().part = &stars;
  return stars;
}

}  // namespace

ShootingStarEffectCtrl& BuildStarShower(Node& parent, const Weather& weather) {
  Node& node = AddHidden(parent, "ShootingStarEffect");
  ShootingStarEffectCtrl& night = node.Add<ShootingStarEffectCtrl>();
  night.bgCloudAnim = weather.clouds;
  night.bgSkyAnim = weather.sky;
  night.lightAnim = weather.light;
  night.moutineAnim = weather.mountains;

  night.starObj = &AddHidden(node, "sky");
  AddStars(*night.starObj);

  night.lightRayObj = &AddHidden(node, "aurora");
  AddAurora(*night.lightRayObj);
  night.litghtRayAnim = &night.lightRayObj->Add<Animation>();
  // AddAurora has to come first: the clips take over the curtains as they are now.
  ClipPair(*night.litghtRayAnim, "ShootingEffecLR").FadeRenderers();

  night.spotLightObj = &AddHidden(node, "spotLight");
  AddDecal(*night.spotLightObj, "pool", {0, 0, -2}, 34, SpriteMaterial("glow", Laid::AsGlare),
           kMagicLight.WithAlpha(0.2f));
  night.spotLightAnim = &night.spotLightObj->Add<Animation>();
  ClipPair(*night.spotLightAnim, "ShootingEffectSpot").FadeRenderers();

  // The player stays active, so that the sea gets all of its colour back.
  Node& sea = parent.AddChild("NightSea");
  // Just the surface is hidden. The player sits on the sea node above it, outside the effect's own
  // node, and so does not go inactive along with either.
  night.seaObj = &AddHidden(sea, "surface");
  AddSeaGlitter(*night.seaObj);
  night.seaAnim = &sea.Add<Animation>();
  // Glitter and sea colour share one pair of clips, so they cannot drift apart.
  ClipPair(*night.seaAnim, "ShootingEffecSea").FadeRenderers().TintSea(Color::Hex(0x8070D0));

  night.shootingObj = &AddHidden(node, "shower");
  night.shootingParticle = &AddShootingStars(*night.shootingObj);
  return night;
}

}  // namespace pluvenna
