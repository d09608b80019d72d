// The ten pieces made ready for drawing. They never change, so they are made once for all scenes.
#pragma once

#include <array>

#include "content/island/map.h"
#include "content/island/piece_model.h"
#include "engine/graphics/material.h"

namespace pluvenna {

struct IslandMeshes {
  struct Piece {
    MeshPtr ground;
    MeshPtr scenery;
    MeshPtr water;
    // The ground and the scenery in plain white, for the flash of a newly bought piece.
    MeshPtr silhouette;
    std::vector<PieceModel::Spinner> spinners;
    NavGeometry navigation;
    std::vector<Vec3> wanderPoints;
    Rect area;
  };

  static const IslandMeshes& Get();

  std::array<Piece, map::kPieceCount> pieces;
  // Holds the paint of all pieces in one texture, so that their ground merges.
  MaterialPtr groundMaterial;
};

const MaterialPtr& SceneryMaterial();

// The island's camera never turns, so about a quarter of anything round is never seen.
Shape WithoutUnseenFaces(const Shape& shape);

}  // namespace pluvenna
