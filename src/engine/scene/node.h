// An object of the scene: a name, a place in the tree, a transform and some components.
//
// A parent owns its children and the Engine owns the roots. Destroy takes effect at the end of the frame,
// so a pointer obtained during a frame is good for that frame; a Handle is good for ever.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "engine/scene/component.h"

namespace pluvenna {

// A template of an object: builds a fresh copy on the node it is given. See Node::Instantiate.
using Prefab = std::function<void(Node&)>;

// Which placement a node keeps when it changes parent.
enum class Keep { World, Local };

class Node final : public Tracked {
 public:
  std::string name;
  std::string tag;
  int layer = 0;

  explicit Node(std::string name);
  ~Node();

  // A new, active, last child on this node's layer.
  Node& AddChild(std::string childName = {}, Vec3 localPosition = {});

  // A new child built by `prefab`. Its components wake only when it is complete, with their references set.
  Node& Instantiate(const Prefab& prefab);

  Node* Parent() const { return parent; }
  std::span<const std::unique_ptr<Node>> Children() const { return children; }
  void SetParent(Node& newParent, Keep keep = Keep::World);

  // Whether this is `ancestor` or lies below it.
  bool IsUnder(const Node& ancestor) const;

  // The first node of that name below this one, depth first, active or not.
  Node* Find(std::string_view wanted) const;

  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();

  bool ActiveSelf() const { return activeSelf; }
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  void SetActive(bool active);

  // Moves this node out of its scene, so that it survives the loading of another.
  void KeepAcrossScenes();

  // Removes this node and all below it at the end of the frame.
  void Destroy();

  Vec3 LocalPosition() const { return localPosition; }
  Quat LocalRotation() const { return localRotation; }
  Vec3 LocalScale() const { return localScale; }
  Node& SetLocalPosition(Vec3 position);
  Node& SetLocalRotation(Quat rotation);
  Node& SetLocalScale(Vec3 scale);
  Node& SetLocalScale(float scale) { return SetLocalScale(Vec3(scale)); }

  Vec3 Position() const { return WorldMatrix()[3]; }
  Quat Rotation() const;
  Vec3 Forward() const { return Rotation() * kForward; }
  Node& SetPosition(Vec3 position);
  Node& SetRotation(Quat rotation);
  void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }

  const Mat4& WorldMatrix() const {
    if (worldIsStale) RefreshWorld();
    return world;
  }
  Vec3 TransformPoint(Vec3 local) const { return pluvenna::TransformPoint(WorldMatrix(), local); }
  Vec3 InverseTransformPoint(Vec3 point) const;

  // Wakes and enables the component at once when this node is active.
  template <class T, class... Args>
  T& Add(Args&&... args) {
    return static_cast<T&>(Attach(std::unique_ptr<Component>(new T(std::forward<Args>(args)...))));
  }

  std::span<const std::unique_ptr<Component>> Components() const { return components; }

  // The first component that is a T; T may be an interface.
  template <class T>
  T* Get() const {
    for (const auto& component : components) {
      if (T* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }

  // The nearest T on this node or above it.
  template <class T>
  T* GetInParents() const {
    T* own = Get<T>();
    return own || !parent ? own : parent->GetInParents<T>();
  }

  // Every T on this node and below it, depth first, active or not.
  template <class T>
  std::vector<T*> GetAllInChildren() const {
    std::vector<T*> matches;
    for (Component* component : ComponentsInTree()) {
      if (T* match = dynamic_cast<T*>(component)) matches.push_back(match);
    }
    return matches;
  }

  template <class T>
  T* GetInChildren() const {
    const std::vector<T*> matches = GetAllInChildren<T>();
    return matches.empty() ? nullptr : matches.front();
  }

 private:
  friend class Engine;

  Component& Attach(std::unique_ptr<Component> component);
  std::unique_ptr<Node> Detach();
  std::vector<Component*> ComponentsInTree() const;
  void CollectComponents(std::vector<Component*>& found) const;

  void SetUnderConstruction(bool value);
  void RefreshActivation();
  void PropagateActivation(std::vector<Component*>& affected);

  void MarkMoved();
  void RefreshWorld() const;

  Node* parent = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;

  Vec3 localPosition{};
  Quat localRotation = kNoRotation;
  Vec3 localScale{1};
  mutable Mat4 world{1};
  // When set, it is set on every descendant too.
  mutable bool worldIsStale = true;

  bool activeSelf = true;
  bool activeInHierarchy = true;
  bool underConstruction = false;
};

}  // namespace pluvenna
