// Walks its node over the navigation mesh: it follows a path, steers round other agents, faces where it
// goes and comes to a true stop. At a jump link it waits for its owner to carry it across.
//
// Disabling the agent drops its path. Without a path the node is free to be moved, even off the mesh: the
// next walk starts from the nearest ground and eases the node back onto it.
#pragma once

#include <memory>
#include <optional>

#include "engine/navigation/nav_mesh.h"
#include "engine/scene/component.h"

namespace pluvenna {

class NavPath;

struct OffMeshLinkData {
  Vec3 startPos{};
  Vec3 endPos{};
};

class NavAgent : public Component {
 public:
  NavAgent();
  ~NavAgent() override;

  // Drops the path and moves the node.
  void Warp(Vec3 position);
  bool IsOnNavMesh() const;

  AreaMask GetAreaMask() const { return areaMask; }
  void SetAreaMask(AreaMask mask);

  // Plans the path at once, to the nearest reachable point if need be. Repeating a destination is free.
  void SetDestination(Vec3 point);
  void ResetPath();
  bool HasPath() const;
  PathStatus GetPathStatus() const;
  // The length of what is left of the path, or 0 without one.
  float RemainingDistance() const;
  // Exactly zero once the agent has stopped.
  Vec3 Velocity() const { return velocity; }

  // The link at whose start the agent is waiting, if any.
  const std::optional<OffMeshLinkData>& CurrentOffMeshLink() const { return link; }
  // Declares the link crossed: the next destination is planned from where the node now stands.
  void CompleteOffMeshLink() { ResetPath(); }

  float speed = 1.2f;
  float acceleration = 6;
  // Degrees a second.
  float angularSpeed = 420;
  float stoppingDistance = 0.1f;
  float radius = 0.38f;
  // Of two agents that meet, the one with the higher number gives more way.
  int avoidancePriority = 50;
  // Brakes the agent and keeps its path.
  bool isStopped = false;

 protected:
  void OnDisable() override { ResetPath(); }
  void Update() override;

 private:
  void WatchHeadway(float seconds);
  Vec3 WantedVelocity() const;
  Vec3 Avoiding(Vec3 heading) const;
  void Face(Vec3 direction, float seconds);

  std::unique_ptr<NavPath> path;
  std::optional<Vec3> destination;
  std::optional<OffMeshLinkData> link;
  AreaMask areaMask = kAllAreas;
  Vec3 velocity{};
  // From the agent's place on the mesh to its node.
  Vec3 offMesh{};
  Vec3 lastHeadway{};
  float secondsWithoutHeadway = 0;
};

}  // namespace pluvenna
