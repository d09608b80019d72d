#include "engine/navigation/nav_agent.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/navigation/nav_path.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/node.h"
#include "engine/scene/time.h"

namespace pluvenna {
namespace {

constexpr float kLinkTakeOffDistance = 0.3f;
// Agents begin to swerve when the gap between them is this small.
constexpr float kSwerveGap = 0.8f;
// The sideways share of a swerve is bounded, so that an agent keeps heading for its corner.
constexpr float kWidestSwerve = 2;
constexpr float kRightOfWaySwerve = 0.6f;
// Another agent counts as squarely in the way once it covers this share of the lane.
constexpr float kSquareBlock = 1.0f / 3;
// Agents this far apart in height are on different ground.
constexpr float kHeadroom = 1;
// The last stretch is walked straight, so that an agent beside the destination cannot keep others from it.
constexpr float kFinalApproach = 0.6f;
// Two agents at a corner can sidestep each other for ever, and one that walks exactly along the edge between
// two polygons can be sent back to the corner it has left. So an agent that has not come this far in this
// many seconds stops giving way, and wriggles.
constexpr float kHeadway = 0.5f;
constexpr float kPatience = 1;
constexpr float kWriggleSwerve = 0.4f;
constexpr float kWriggleSeconds = 2.3f;

// Disabled agents belong to it too, because others must still walk round them.
std::vector<NavAgent*>& Crowd() {
  static std::vector<NavAgent*> agents;
  return agents;
}

Vec3 Level(Vec3 vector) { return {vector.x, 0, vector.z}; }
Vec3 RightOf(Vec3 heading) { return {heading.z, 0, -heading.x}; }
Vec3 Swerved(Vec3 heading, float rightward) { return glm::normalize(heading + RightOf(heading) * rightward); }

}  // namespace

NavAgent::NavAgent() : path(std::make_unique<NavPath>()) { Crowd().push_back(this); }

NavAgent::~NavAgent() { std::erase(Crowd(), this); }

void NavAgent::Warp(Vec3 position) {
  ResetPath();
  GetNode().SetPosition(position);
}

bool NavAgent::IsOnNavMesh() const {
  if (HasPath()) return true;
  const auto& mesh = NavSurface::CurrentMesh();
  return mesh && mesh->SamplePosition(GetNode().Position(), NavMesh::Detour::kReach, areaMask);
}

void NavAgent::SetAreaMask(AreaMask mask) {
  if (std::exchange(areaMask, mask) == mask || !destination) return;
  SetDestination(*std::exchange(destination, std::nullopt));
}

void NavAgent::SetDestination(Vec3 point) {
  if (destination == point) return;
  destination = point;
  link.reset();
  const Vec3 position = GetNode().Position();
  path->Plan(NavSurface::CurrentMesh(), position, point, areaMask);
  if (HasPath()) {
    offMesh = position - path->Position();
  } else {
    ResetPath();
  }
}

void NavAgent::ResetPath() {
  path->Clear();
  destination.reset();
  link.reset();
  velocity = offMesh = {};
  secondsWithoutHeadway = 0;
}

bool NavAgent::HasPath() const { return !path->Empty(); }

PathStatus NavAgent::GetPathStatus() const { return path->Status(); }

float NavAgent::RemainingDistance() const { return path->Remaining() + glm::length(offMesh); }

void NavAgent::Update() {
  if (!HasPath() || link) return;
  const float seconds = Time::Delta();

  // A node that starts off the mesh first makes its way there.
  if (offMesh != Vec3(0) && !isStopped) {
    const bool far = glm::length(Level(offMesh)) > radius;
    if (far) Face(-offMesh, seconds);
    offMesh = MoveTowards(offMesh, Vec3(0), speed * seconds);
    GetNode().SetPosition(path->Position() + offMesh);
    if (far) return;
  }

  WatchHeadway(seconds);
  link = path->LinkWithin(kLinkTakeOffDistance);
  velocity = link ? Vec3(0) : MoveTowards(velocity, WantedVelocity(), acceleration * seconds);
  if (velocity == Vec3(0)) return;

  // A long frame must not carry the agent past its corner.
  const float toCorner = glm::length(Level(path->NextCorner() - path->Position()));
  path->Slide(MoveTowards(Vec3(0), velocity * seconds, toCorner));
  GetNode().SetPosition(path->Position() + offMesh);
  Face(velocity, seconds);
}

void NavAgent::WatchHeadway(float seconds) {
  secondsWithoutHeadway += seconds;
  if (glm::distance(path->Position(), lastHeadway) < kHeadway) return;
  lastHeadway = path->Position();
  secondsWithoutHeadway = 0;
}

Vec3 NavAgent::WantedVelocity() const {
  const Vec3 ahead = Level(path->NextCorner() - path->Position());
  if (isStopped || path->Remaining() <= stoppingDistance || ahead == Vec3(0)) return Vec3(0);
  // From this pace the agent stops in half of the distance that is left.
  const float pace = std::min(speed, std::sqrt(acceleration * path->Remaining()));
  const Vec3 heading = glm::normalize(ahead);
  if (path->Remaining() <= kFinalApproach) return heading * pace;
  if (secondsWithoutHeadway < kPatience) return Avoiding(heading) * pace;
  return Swerved(heading, kWriggleSwerve * std::sin(kTau * secondsWithoutHeadway / kWriggleSeconds)) * pace;
}

Vec3 NavAgent::Avoiding(Vec3 heading) const {
  const Vec3 position = GetNode().Position();
  const Vec3 right = RightOf(heading);
  float swerve = 0;
  for (const NavAgent* other : Crowd()) {
    const Vec3 offset = other->GetNode().Position() - position;
    const float reach = radius + other->radius + kSwerveGap;
    if (other == this || glm::dot(offset, offset) > reach * reach || std::abs(offset.y) > kHeadroom) continue;
    if (!other->GetNode().ActiveInHierarchy()) continue;

    const float along = glm::dot(offset, heading);
    const float aside = glm::dot(offset, right);
    const float clearance = radius + other->radius;
    if (along < -radius || std::abs(aside) > clearance) continue;

    const float urgency = std::min((reach - glm::length(offset)) / kSwerveGap, 1.0f);
    const float blockage = std::min((1 - std::abs(aside) / clearance) / kSquareBlock, 1.0f);
    const bool hasRightOfWay = other->velocity != Vec3(0) && avoidancePriority < other->avoidancePriority;
    const float strength = urgency * blockage * (hasRightOfWay ? kRightOfWaySwerve : kWidestSwerve);
    swerve += aside > 0 ? -strength : strength;
  }
  return Swerved(heading, std::clamp(swerve, -kWidestSwerve, kWidestSwerve));
}

void NavAgent::Face(Vec3 direction, float seconds) {
  const Vec3 forward = GetNode().Forward();
  const float yaw = Degrees(std::atan2(forward.x, forward.z));
  const float turn = std::remainder(Degrees(std::atan2(direction.x, direction.z)) - yaw, 360.0f);
  const float most = angularSpeed * seconds;
  GetNode().SetRotation(Euler({0, yaw + std::clamp(turn, -most, most), 0}));
}

}  // namespace pluvenna
