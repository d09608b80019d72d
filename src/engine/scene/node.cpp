/*
 * Keeps a tree in which each node owns its children and components and points back to its parent.
 * Two values derive from the ancestors: the world matrix, which is marked stale on a change and
 * recomputed by RefreshWorld, and the activation, which is pushed down the tree at once and
 * followed by the components' hooks.
 */
#include "engine/scene/node.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include "engine/scene/engine.h"

namespace pluvenna {

Node::Node(std::string name) : name(std::move(name)) {}
Node::~Node() = default;

Node& Node::AddChild(std::string childName, Vec3 position) {
  Node& child = *children.emplace_back(std::make_unique<Node>(std::move(childName)));
  child.parent = this;
  child.layer = layer;
  child.localPosition = position;
  // Copied directly, without a refresh, since a new node has no components whose hooks would have
  // to run.
  child.activeInHierarchy = activeInHierarchy;
  return child;
}

Node& Node::Instantiate(const Prefab& prefab) {
  Node& copy = AddChild();
  // Holds back the hooks until the prefab has built everything, so that components wake with the
  // whole copy in place.
  copy.SetUnderConstruction(true);
  prefab(copy);
  copy.SetUnderConstruction(false);
  return copy;
}

void Node::SetParent(Node& newParent, Keep keep) {
  if (&newParent == parent) return;
  // A root has no owner to be detached from, and a node placed under itself would form a cycle.
  if (!parent || newParent.IsUnder(*this)) {
    throw std::logic_error(name + " cannot go under " + newParent.name);
  }

  // The world values are taken while the old parent still determines them. Detach needs that
  // parent too, so `parent` changes only afterwards.
  const Vec3 position = Position();
  const Quat rotation = Rotation();
  const Mat4 before = WorldMatrix();
  newParent.children.push_back(Detach());
  parent = &newParent;
  MarkMoved();
  if (keep == Keep::World) {
    SetPosition(position).SetRotation(rotation);
    Vec3 scale = localScale;
    for (int axis = 0; axis < 3; ++axis) {
      const float length = glm::length(WorldMatrix()[axis]);
      // A node of scale 2 that moves from an unscaled parent to one of scale 4 measures 8, so its
      // local scale becomes 2 * 2 / 8 = 0.5. An axis of length zero is left alone, which avoids
      // dividing by it.
      if (length > 0) scale[axis] *= glm::length(before[axis]) / length;
    }
    SetLocalScale(scale);
  }
  RefreshActivation();
}

bool Node::IsUnder(const Node& ancestor) const {
  return this == &ancestor || (parent && parent->IsUnder(ancestor));
}

Node* Node::Find(std::string_view wanted) const {
  for (const auto& child : children) {
    // Depth first: a child's whole subtree is searched before its next sibling. The node it is
    // called on is not tested.
    if (child->name == wanted) return child.get();
    if (Node* deeper = child->Find(wanted)) return deeper;
  }
  return nullptr;
}

int Node::SiblingIndex() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  const auto self = std::find_if(siblings.begin(), siblings.end(), [&](auto& n) { return n.get() == this; });
  return static_cast<int>(self - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  if (!parent) return;
  // Detach leaves `parent` set. The index counts the siblings without this node: moving A to 2 in
  // A, B, C gives B, C, A. Clamping lets SetAsLastSibling pass the largest int.
  std::unique_ptr<Node> self = Detach();
  auto& siblings = parent->children;
  siblings.insert(siblings.begin() + std::clamp(index, 0, static_cast<int>(siblings.size())),
                  std::move(self));
}

void Node::SetAsLastSibling() { SetSiblingIndex(std::numeric_limits<int>::max()); }

void Node::SetActive(bool active) {
  activeSelf = active;
  RefreshActivation();
}

void Node::KeepAcrossScenes() { SetParent(Engine::Instance->Persistent()); }

void Node::Destroy() { Engine::Instance->doomedNodes.emplace_back(this); }

Node& Node::SetLocalPosition(Vec3 position) {
  localPosition = position;
  MarkMoved();
  return *this;
}

Node& Node::SetLocalRotation(Quat rotation) {
  localRotation = rotation;
  MarkMoved();
  return *this;
}

Node& Node::SetLocalScale(Vec3 scale) {
  localScale = scale;
  MarkMoved();
  return *this;
}

Quat Node::Rotation() const { return parent ? parent->Rotation() * localRotation : localRotation; }

Node& Node::SetPosition(Vec3 position) {
  return SetLocalPosition(parent ? parent->InverseTransformPoint(position) : position);
}

Node& Node::SetRotation(Quat rotation) {
  // The conjugate is the inverse only for a unit quaternion; normalizing keeps rounding errors
  // from adding up over many calls.
  return SetLocalRotation(glm::normalize(parent ? glm::conjugate(parent->Rotation()) * rotation : rotation));
}

Vec3 Node::InverseTransformPoint(Vec3 point) const {
  const glm::mat3 axes(WorldMatrix());
  // A node scaled to nothing maps every point to its origin, and there is no way back.
  if (!std::isnormal(glm::determinant(axes))) return {};
  return glm::inverse(axes) * (point - Position());
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  Component& attached = *components.emplace_back(std::move(component));
  // Wake and SyncEnabled both read the node, so it must be set first.
  attached.node = this;
  attached.Wake();
  attached.SyncEnabled();
  return attached;
}

std::unique_ptr<Node> Node::Detach() {
  // The caller makes sure that there is a parent, and must keep the result, or the node is
  // destroyed.
  const auto slot = parent->children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*slot);
  parent->children.erase(slot);
  return self;
}

std::vector<Component*> Node::ComponentsInTree() const {
  std::vector<Component*> found;
  CollectComponents(found);
  return found;
}

void Node::CollectComponents(std::vector<Component*>& found) const {
  for (const auto& component : components) found.push_back(component.get());
  for (const auto& child : children) child->CollectComponents(found);
}

void Node::SetUnderConstruction(bool value) {
  underConstruction = value;
  RefreshActivation();
}

// The flags of the whole subtree settle before any hook runs, so hooks see a consistent tree and may
// rearrange it.
void Node::RefreshActivation() {
  std::vector<Component*> affected;
  PropagateActivation(affected);
  for (Component* component : affected) component->Wake();
  for (Component* component : affected) component->SyncEnabled();
}

void Node::PropagateActivation(std::vector<Component*>& affected) {
  const bool active = activeSelf && !underConstruction && (!parent || parent->activeInHierarchy);
  // If the result for this node is unchanged, nothing below it changes either. The new value is
  // stored before the children are visited, because they read it from their parent.
  if (std::exchange(activeInHierarchy, active) == active) return;
  for (const auto& component : components) {
    // Stopped here and not in SyncEnabled, so disabling just the component leaves its routines
    // running.
    if (!active) component->StopAllRoutines();
    affected.push_back(component.get());
  }
  for (const auto& child : children) child->PropagateActivation(affected);
}

void Node::MarkMoved() {
  // Relies on everything below a stale node being stale already. RefreshWorld keeps to that by
  // asking the parent for its matrix before it clears its own flag.
  if (std::exchange(worldIsStale, true)) return;
  for (const auto& child : children) child->MarkMoved();
}

void Node::RefreshWorld() const {
  world = Compose(localPosition, localRotation, localScale);
  if (parent) world = parent->WorldMatrix() * world;
  worldIsStale = false;
}

}  // namespace pluvenna
