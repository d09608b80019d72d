// The materials, glowing cards and stock particles that effects are made from.
#pragma once

#include <string>

#include "engine/animation/clip.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/node.h"

namespace pluvenna::effects {

// The warm white of all magic light.
inline constexpr Color kMagicLight = Color::Hex(0xFFF3B8);

// Light is added first, so that it never washes out the coloured things in it.
inline constexpr int kLightOrder = 10;
inline constexpr int kPaintOrder = 11;

// Seven pastels, from red to violet.
const std::vector<Color>& Rainbow();

enum class Laid {
  AsPaint,
  AsLight,  // Brightens what is behind it.
  AsGlare,  // Brightens what is in front of it too, so the ground never cuts it off.
};

// The drawing assets/sprites/NAME.svg, for cards and particles, which tint it. Each is made once.
const MaterialPtr& SpriteMaterial(const std::string& name, Laid laid = Laid::AsPaint);

// Vertex colours that stay bright when the scene's light is dimmed.
const MaterialPtr& LuminousMaterial();

// A child that starts inactive.
Node& AddHidden(Node& parent, std::string name);

// An empty clip that loops whenever `node` is active, for its tracks to be written.
Clip& Repeat(Node& node, float seconds);

// A child that shows a moving part. All parts of one material come out as one draw call.
Node& AddPart(Node& parent, std::string name, Vec3 position, MeshPtr mesh,
              const MaterialPtr& material = LuminousMaterial());

// A child that shows a square of side `size`, turned to the island's camera.
Node& AddCard(Node& parent, std::string name, Vec3 position, float size, const MaterialPtr& material,
              Color color);

// The same, lying on the ground.
Node& AddDecal(Node& parent, std::string name, Vec3 position, float size, const MaterialPtr& material,
               Color color);

ParticleSystem& AddParticles(Node& parent, std::string name, Vec3 position, ParticleStyle style);

// For Clip::Float: the opacity of the target's renderer.
void SetOpacity(Node& target, float opacity);

// Glints that rush inward from `radius` for `seconds`.
ParticleStyle Gathering(float radius, float seconds);

// Adds the pop of a reveal under `parent`: a flash, a ring, and a fountain of stars, hearts and confetti.
// It goes off `delay` seconds after `parent` is activated.
void AddCelebration(Node& parent, float radius, float delay = 0);

}  // namespace pluvenna::effects
