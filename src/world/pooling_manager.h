// Keeps ready-made, inactive copies of the objects that the game makes often. One lives in the island scene.
//
// There are two ways to use a pool. By key, a copy leaves the pool until it is given back. By the name of
// its template (the APS family), it stays listed and is free again as soon as it is inactive.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/single.h"
#include "world/pooling_data.h"

namespace pluvenna {

class PoolingManager : public Component, public Single<PoolingManager> {
 public:
  struct PoolingItems {
    std::string_view listTag;
    Prefab prefab;
    // Copies made when the scene starts; `defaultPoolAmount` when 0 or less.
    int amount = 0;
    // The template's name, which its copies start with; `listTag` when empty.
    std::string_view name;
  };

  // The scene's pools. The groups only give them their order.
  std::vector<PoolingItems> OBJECT, GARGO, UI, UILIST, EFFECT;
  int defaultPoolAmount = 10;
  // Whether a dry pool makes a new copy.
  bool poolExpand = true;
  bool initialized = false;

  // Each takes a copy, puts it under `myParent` and activates it. Null when no pool has the key, or when the
  // pool is dry and may not grow. The list forms also move the copy to its parent's origin.
  Node* Instantiate(std::string_view tag, Node& myParent);
  Node* Instantiate(std::string_view tag, float scale, Node& myParent);
  Node* InstantiateList(std::string_view tag, float scale, Node& myParent);
  Node* InstantiateAPSCtrl(std::string_view tag, float scale, Node& myParent) {
    return Instantiate(tag, scale, myParent);
  }
  Node* InstantiateAPSList(std::string_view tag, Node& myParent) { return InstantiateList(tag, 1, myParent); }
  Node* InstantiateAPSListSize(std::string_view tag, Node& myParent, float scale) {
    return InstantiateList(tag, scale, myParent);
  }

  // The take behind all of the above: the copy is still inactive and still under the manager.
  Node* GetPooledItemList(std::string_view tag);

  // Gives a copy back. Does nothing when no pool has the key.
  void Destroy(Node& myObject, std::string_view tag);
  void DestroyList(Node& myObject, std::string_view tag) { Destroy(myObject, tag); }

  Node* GetPooledItem(std::string_view itemType);
  Node* GetPooledItemRect(std::string_view itemType) { return GetPooledItem(itemType); }
  Node* InstantiateAPS(std::string_view itemType);
  Node* InstantiateAPS(std::string_view itemType, Vec3 position, Quat rotation, Node* myParent = nullptr);
  Node* InstantiateAPSrect(std::string_view itemType, Vec3 position, Node& myParent);
  static void DestroyAPS(Node& myObject) { myObject.SetActive(false); }
  static void PlayEffect(Node& particleEffect, int particlesAmount);
  static void PlaySound(Node& soundSource);

 private:
  struct Pool {
    PoolingItems poolingItems;
    std::vector<Handle<Node>> pooledItems;
  };

  void Awake() override { BecomeInstance(); }
  void Start() override;

  Pool* PoolWith(std::string_view PoolingItems::*field, std::string_view text);
  Node* TakeTo(std::string_view tag, Node& myParent);
  Node& MakeCopy(const Pool& pool);
  Node* GetPooledItemOrWarn(std::string_view itemType);

  std::vector<Pool> pools;
};

// The operations of a pool that need nothing but the object.
namespace PoolingSystemExtensions {
inline void DestroyAPS(Node& myObject) { PoolingManager::DestroyAPS(myObject); }
inline void PlayEffect(Node& effect, int particlesAmount) {
  PoolingManager::PlayEffect(effect, particlesAmount);
}
inline void PlaySound(Node& soundSource) { PoolingManager::PlaySound(soundSource); }
}  // namespace PoolingSystemExtensions

}  // namespace pluvenna
