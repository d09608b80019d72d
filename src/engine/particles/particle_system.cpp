/*
 * Once a frame, Animate ages and moves the live particles, reports those that came into the
 * trigger box, drops the expired and then emits new ones. Play and Stop just set the emission
 * state that Animate acts on, and Submit draws the particles without changing them. Positions are
 * kept in the node's space or, with leaveBehind, in world space; ToWorld evens out the difference
 * for trigger tests and drawing.
 */
#include "engine/particles/particle_system.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/geometry.h"
#include "engine/scene/time.h"

namespace pluvenna {
namespace {

constexpr float kSwayRadiansPerSecond = 2.6f;

// The half width and half height of a quad of unit size.
struct QuadAxes {
  Vec3 right;
  Vec3 up;

  // Turns both axes within the plane they span: at 90 degrees, right becomes the old up, and up
  // the old right reversed.
  QuadAxes Turned(float degrees) const {
    const float cosine = std::cos(Radians(degrees)), sine = std::sin(Radians(degrees));
    return {right * cosine + up * sine, up * cosine - right * sine};
  }
};

QuadAxes Face(Facing facing, const View& view, Vec3 position, Vec3 velocity) {
  if (facing == Facing::Up) return {kRight / 2.0f, kForward / 2.0f};
  if (facing == Facing::Camera) return {view.rotation * kRight / 2.0f, view.rotation * kUp / 2.0f};
  // Up follows the flight, and right is perpendicular to both the flight and the line of sight, so
  // the quad shows the viewer its broad side.
  return {Normalized(glm::cross(velocity, position - view.position)) / 2.0f, Normalized(velocity) / 2.0f};
}

}  // namespace

float LifeCurve::At(float lifeShare) const {
  // With five values, a share of 0.3 gives place 1.2: a fifth of the way from values[1] to
  // values[2]. At a share of 1 the min keeps the second index in range.
  const float place = Clamp01(lifeShare) * (values.size() - 1);
  const auto before = static_cast<std::size_t>(place);
  return Lerp(values[before], values[std::min(before + 1, values.size() - 1)], place - before);
}

// The base is built before the members, so the material is read before the style is moved from.
ParticleSystem::ParticleSystem(ParticleStyle style)
    : Renderer(style.material), style(std::move(style)), random(SharedRandom().Next()) {}

void ParticleSystem::Play() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->BeginEmission();
}

void ParticleSystem::Stop() {
  for (ParticleSystem* system : GetNode().GetAllInChildren<ParticleSystem>()) system->emitting = false;
}

void ParticleSystem::BeginEmission() {
  emitting = burstDue = true;
  // A delay of 0.5 starts the clock at -0.5, and Emit waits until it reaches zero.
  playTime = -style.delay;
  owed = 0;
}

void ParticleSystem::OnEnable() {
  Renderer::OnEnable();
  if (playOnEnable) BeginEmission();
}

void ParticleSystem::OnDisable() {
  Renderer::OnDisable();
  emitting = false;
  particles.clear();
}

void ParticleSystem::Animate() {
  const float seconds = Time::Delta();
  for (Particle& particle : particles) Move(particle, seconds);
  ReportEntries();
  // The expired go after the report, so that one entering the box in its last step still counts,
  // and before emission, so that their room is free for newborns.
  std::erase_if(particles, [](const Particle& particle) { return particle.age >= particle.life; });
  if (emitting) Emit(seconds);
}

void ParticleSystem::Emit(float seconds) {
  const float before = std::max(playTime, 0.0f);
  playTime += seconds;
  if (playTime < 0) return;

  // Counts just the part of the frame between the end of the delay and the duration. With a
  // duration of 1 and a rate of 20, a step from 0.9 to 1.1 owes 0.1 * 20 = 2 particles.
  owed += (std::min(playTime, style.duration) - before) * style.rate;
  if (std::exchange(burstDue, false)) owed += style.burst;
  // The fraction is carried over: a frame that owes 2.7 emits 2 and leaves 0.7. Particles that
  // find no room in Burst are dropped, not owed again.
  const int due = static_cast<int>(owed);
  owed -= due;
  Burst(due);
  emitting = playTime < style.duration && style.rate > 0;
}

void ParticleSystem::Burst(int count) {
  for (; count > 0 && ParticleCount() < maxParticles; --count) particles.push_back(Spawn());
}

ParticleSystem::Particle ParticleSystem::Spawn() {
  const auto draw = [this](Spread spread) { return random.Float(spread.least, spread.most); };
  // Normalized after the scaling, so style.outward shapes the direction alone. Position and
  // velocity share this direction, so particles fly on the way they were displaced.
  const Vec3 outward = Normalized(random.InsideUnitSphere() * style.outward);
  const Vec3 inBox{random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f), random.Float(-0.5f, 0.5f)};
  Particle particle{.position = inBox * style.box + outward * draw(style.radius),
                    .velocity = style.velocity + outward * draw(style.speed),
                    .axis = Normalized(random.InsideUnitSphere()),
                    .color = random.Pick(style.colors),
                    .life = draw(style.life),
                    .size = draw(style.size),
                    .angle = draw(style.angle),
                    .spin = draw(style.spin),
                    .orbit = draw(style.orbit)};
  if (style.leaveBehind) {
    particle.position = GetNode().TransformPoint(particle.position);
    // Converted once, at birth, so later movement of the node does not carry the particle along.
    // Velocity takes the node's rotation but not its scale.
    particle.velocity = GetNode().Rotation() * particle.velocity;
  }
  return particle;
}

void ParticleSystem::Move(Particle& particle, float seconds) const {
  particle.age += seconds;
  // Dividing by the drag term slows without ever reversing: drag 20 over 0.1 s leaves a third,
  // where multiplying by 1 - 2 would turn the particle round.
  particle.velocity = (particle.velocity + style.acceleration * seconds) / (1 + style.drag * seconds);
  particle.position += particle.velocity * seconds;
  if (particle.orbit == 0) return;

  const Quat turn = AngleAxis(particle.orbit * seconds, kUp);
  const Vec3 center = style.leaveBehind ? GetNode().Position() : Vec3(0);
  particle.position = center + turn * (particle.position - center);
  particle.velocity = turn * particle.velocity;
}

void ParticleSystem::ReportEntries() {
  if (trigger.Empty()) return;
  const Mat4 toWorld = ToWorld();
  std::vector<Vec3> places;
  for (Particle& particle : particles) {
    const Vec3 place = TransformPoint(toWorld, SwayedPosition(particle));
    const bool wasInside = std::exchange(particle.inTrigger, trigger.Contains(place));
    if (particle.inTrigger && !wasInside) places.push_back(place);
  }
  // Raised after the loop, so a handler may call Burst, which can reallocate the particles.
  if (!places.empty()) entered(places);
}

Mat4 ParticleSystem::ToWorld() const { return style.leaveBehind ? Mat4(1) : GetNode().WorldMatrix(); }

Vec3 ParticleSystem::SwayedPosition(const Particle& particle) const {
  if (style.sway == 0) return particle.position;
  // The random axis gives each particle its own phase and direction. The offset is computed from
  // age and never stored, so it cannot build up in the position.
  const float phase = particle.age * kSwayRadiansPerSecond + particle.axis.y * kTau;
  return particle.position + Vec3(particle.axis.x, 0, particle.axis.z) * (style.sway * std::sin(phase));
}

void ParticleSystem::Submit(DrawList& list) const {
  if (particles.empty()) return;
  Mesh& mesh = list.Stream(material, properties, GetNode().Position());
  const Mat4 toWorld = ToWorld();
  const float scale = glm::length(Vec3(toWorld[0]));

  for (const Particle& particle : particles) {
    const float lifeShare = particle.age / particle.life;
    const float size = particle.size * style.sizeOverLife.At(lifeShare) * scale;
    const Vec3 position = TransformPoint(toWorld, SwayedPosition(particle));
    if (!list.Sees(Bounds::Around(position, Vec3(2 * size * std::max(style.stretch, 1.0f))))) continue;

    const Color color = particle.color * tint * kWhite.WithAlpha(style.alphaOverLife.At(lifeShare));
    const float angle = particle.angle + particle.spin * particle.age;
    if (style.mesh) {
      AppendMesh(mesh, *style.mesh, Compose(position, AngleAxis(angle, particle.axis), Vec3(size)), color);
    } else {
      // A direction must not be shifted by the node's position, hence the 3x3 part alone.
      const Vec3 velocity = glm::mat3(toWorld) * particle.velocity;
      const QuadAxes axes = Face(style.facing, list.GetView(), position, velocity).Turned(angle);
      AppendQuad(mesh, position, axes.right * size, axes.up * (size * style.stretch), color);
    }
  }
}

}  // namespace pluvenna
