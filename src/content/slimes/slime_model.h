// The finished meshes of each slime kind. They are modelled when first asked for, and then shared by every
// slime and picture of that kind for as long as the program runs.
#pragma once

#include "content/slimes/sculptor.h"
#include "data/table_sizes.h"
#include "engine/graphics/material.h"

namespace pluvenna {

// A slime that fills less of the picture's height than this is drawn with its far mesh.
inline constexpr float kFarBelow = 0.11f;

struct SlimeModel {
  MeshPtr nearMesh;
  MeshPtr farMesh;
  Anatomy anatomy;
};

const SlimeModel& SlimeModelOf(int kind);
const char* SlimeModelName(int kind);

// Slimes and their props all share it, which makes them one draw call.
const MaterialPtr& SlimeMaterial();

}  // namespace pluvenna
