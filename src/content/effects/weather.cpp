/*
 * Writes the clips that fade the scene's lighting, and the helpers with which effects write their
 * own. BuildWeather makes four players and fills them with pairs of clips through Change, which
 * has FadeTo write one curve for Show and one for Hide. The curves ignore their node and write
 * straight into SceneLighting::Instance, so clips of different players that touch the same field
 * compete for it while they run together.
 */
#include "content/effects/weather.h"

#include "content/effects/effect_kit.h"
#include "engine/graphics/lighting.h"
#include "world/effects/skill_effect.h"

namespace pluvenna::effects {
namespace {

constexpr float kFadeSeconds = SkillEffect::kFadeSeconds;

// Starts from whatever the value is then: the tree and a skill may take the light over from each other.
template <class T>
void FadeTo(Clip& clip, T Lighting::*field, T target) {
  clip.Float("", {{0, 0}, {kFadeSeconds, 1}}, [field, target, from = target](Node&, float share) mutable {
    T& value = SceneLighting::Instance->*field;
    // Each curve keeps its own `from`, taken when it is sampled at share 0. If the sun stands at
    // 0.25 when the fade to 0.15 begins, it passes 0.2 halfway. The fade relies on that first
    // sample at exactly 0; until then `from` equals the target.
    if (share == 0) from = value;
    value = share < 1 ? Lerp(from, target, share) : target;
  });
}

// Shows `value`, and hides by going back to that of a fine day.
template <class T>
ClipPair Change(ClipPair clips, T Lighting::*field, T value) {
  // The pair is passed by value, but it holds references, so the curves land in the player's own
  // clips.
  FadeTo(clips.show, field, value);
  // A default Lighting is the fine day. Changing its defaults also changes where the Hide clips
  // lead.
  FadeTo(clips.hide, field, Lighting().*field);
  return clips;
}

}  // namespace

Weather BuildWeather(Node& root) {
  Node& node = root.AddChild("Weather");
  if (!root.GetInChildren<SceneLighting>()) node.Add<SceneLighting>();
  const auto player = [&node](const char* name) -> Animation& {
    return node.AddChild(name).Add<Animation>();
  };

  Animation& light = player("light");
  Change({light, "RainEffectLight"}, &Lighting::sunIntensity, 0.25f);
  Change({light, "ShootingEffectLight"}, &Lighting::sunIntensity, 0.15f);

  Animation& sky = player("sky");
  // Rain and wind have no clips for the sea and the mountains, so their skies take those along.
  const ClipPair overcast = ClipPair(sky, "RainEffectSky").TintSea(Color::Hex(0xB4BEDC));
  Change(overcast, &Lighting::skyTint, Color::Hex(0xA4ACCC));
  Change(overcast, &Lighting::mountainTint, Color::Hex(0xB0B4D0));
  const ClipPair sunset = ClipPair(sky, "WindEffectSky").TintSea(Color::Hex(0xFFB4E8));
  Change(sunset, &Lighting::skyTint, Color::Hex(0xFFC8DC));
  Change(sunset, &Lighting::mountainTint, Color::Hex(0xE8A8D0));
  Change({sky, "ShootingEffectSky"}, &Lighting::skyTint, Color::Hex(0x6858C0));

  Animation& clouds = player("clouds");
  Change({clouds, "RainEffectBgCloud"}, &Lighting::cloudTint, Color::Hex(0xB4B8D4));
  Change({clouds, "ShootingEffectBgCloud"}, &Lighting::cloudTint, Color::Hex(0x6864A8));
  Change({clouds, "WindEffectBgCloud"}, &Lighting::cloudTint, Color::Hex(0xFFC6C0));

  Animation& mountains = player("mountains");
  Change({mountains, "ShootingEffecMT"}, &Lighting::mountainTint, Color::Hex(0x6C68B0));
  return {&light, &sky, &clouds, &mountains};
}

ClipPair::ClipPair(Animation& player, const std::string& name)
    : player(player),
      show(player.Add(name + "Show", kFadeSeconds)),
      hide(player.Add(name + "Hide", kFadeSeconds)) {}

ClipPair& ClipPair::FadeRenderers() {
  // The opacity is read now and fixed in the keys: a renderer at 0.2 fades from 0 to 0.2 and back.
  // Renderers added or changed later are not taken into account, and those found must live as long
  // as the clips.
  for (Renderer* part : player.GetNode().GetAllInChildren<Renderer>()) {
    const auto setOpacity = [part](Node&, float opacity) { part->tint.a = opacity; };
    show.Float("", {{0, 0}, {kFadeSeconds, part->tint.a}}, setOpacity);
    hide.Float("", {{0, part->tint.a}, {kFadeSeconds, 0}}, setOpacity);
  }
  return *this;
}

ClipPair& ClipPair::Slide(const std::string& target, Vec3 offset) {
  // The offsets count from the target's own place, so the slide ends at zero. The easing is
  // mirrored: it slows on arrival and gathers speed on leaving.
  show.Move(target, {{0, offset}, {kFadeSeconds, Vec3(0), Ease::Out}});
  hide.Move(target, {{0, Vec3(0)}, {kFadeSeconds, offset, Ease::In}});
  return *this;
}

ClipPair& ClipPair::TintSea(Color tint) {
  Change(*this, &Lighting::seaTint, tint);
  return *this;
}

}  // namespace pluvenna::effects
