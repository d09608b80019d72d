/*
 * Gathers geometry by owner, bakes what is switched on into a fresh mesh, and offers the newest
 * surface's mesh to everyone through a static pointer.
 */
#include "engine/navigation/nav_surface.h"

#include "engine/scene/node.h"

namespace pluvenna {
namespace {

const NavSurface* newest = nullptr;

// Unlike ActiveInHierarchy, this holds in a scene that is still being built.
bool IsSwitchedOn(const Node* node) {
  for (; node; node = node->Parent()) {
    if (!node->ActiveSelf()) return false;
  }
  return true;
}

}  // namespace

NavSurface::NavSurface() { newest = this; }

NavSurface::~NavSurface() {
  // An old surface destroyed after its successor was made must not unset the successor.
  if (newest == this) newest = nullptr;
}

const std::shared_ptr<const NavMesh>& NavSurface::CurrentMesh() {
  static const std::shared_ptr<const NavMesh> kNone;
  return newest ? newest->mesh : kNone;
}

// Growing a deque at the end keeps earlier references valid, so callers may go on filling theirs.
NavGeometry& NavSurface::Add(Node& owner) { return sources.emplace_back(Source{&owner}).geometry; }

void NavSurface::BuildNavMesh() {
  NavGeometry whole;
  for (const auto& [owner, geometry] : sources) {
    if (owner && IsSwitchedOn(owner)) whole.Append(geometry);
  }
  // Assigned only once the bake succeeds; if it throws, the previous mesh stays.
  mesh = std::make_shared<const NavMesh>(whole, settings);
}

}  // namespace pluvenna
