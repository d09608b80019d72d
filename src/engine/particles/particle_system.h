// Emits, moves and draws particles. Systems that share a material come out as one draw call.
// Deactivating a system removes its particles.
#pragma once

#include <span>
#include <vector>

#include "base/random.h"
#include "base/signal.h"
#include "engine/graphics/renderer.h"
#include "engine/particles/particle_style.h"

namespace pluvenna {

class ParticleSystem : public Renderer {
 public:
  ParticleStyle style;
  // Nothing is born while this many are alive.
  int maxParticles = 200;
  // Plays whenever it is enabled.
  bool playOnEnable = true;

  // A box in world space. Once a frame, `entered` reports where particles are that have just come into it.
  Bounds trigger;
  Signal<std::span<const Vec3>> entered;

  explicit ParticleSystem(ParticleStyle style);

  // Both reach the systems below this one too. Play starts the emission from its beginning; Stop ends it,
  // and the particles in flight live on.
  void Play();
  void Stop();

  // Emits `count` particles now, as far as there is room for them.
  void Burst(int count);

  bool Emitting() const { return emitting; }
  int ParticleCount() const { return static_cast<int>(particles.size()); }

 private:
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    Vec3 axis;
    Color color;
    float life, size, angle, spin, orbit;
    float age = 0;
    bool inTrigger = false;
  };

  void OnEnable() override;
  void OnDisable() override;
  void Animate() override;
  void Submit(DrawList& list) const override;

  void BeginEmission();
  void Emit(float seconds);
  Particle Spawn();
  void Move(Particle& particle, float seconds) const;
  void ReportEntries();

  // From the space that the particles move in to the world.
  Mat4 ToWorld() const;
  Vec3 SwayedPosition(const Particle& particle) const;

  std::vector<Particle> particles;
  // Its own stream, so that how many particles an effect has does not change the rest of a seeded run.
  Random random;
  float playTime = 0;
  float owed = 0;
  bool burstDue = false;
  bool emitting = false;
};

}  // namespace pluvenna
