// The scene's one navigation mesh and the geometry it is built from. Agents find it by themselves.
#pragma once

#include <deque>
#include <memory>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace pluvenna {

class NavSurface : public Component {
 public:
  NavSurface();
  ~NavSurface() override;

  // The mesh of the newest surface, or null while none is built.
  static const std::shared_ptr<const NavMesh>& CurrentMesh();

  // Geometry for the caller to fill. It counts in a build if `owner` is active then.
  NavGeometry& Add(Node& owner);
  void BuildNavMesh();

  NavSettings settings;

 private:
  struct Source {
    Handle<Node> owner;
    NavGeometry geometry;
  };

  std::deque<Source> sources;
  std::shared_ptr<const NavMesh> mesh;
};

}  // namespace pluvenna
