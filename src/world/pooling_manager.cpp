/*
 * Keeps inactive copies of prefabs ready and lends them out in two ways. The list calls find a
 * pool by listTag and take the copy out of it until Destroy gives it back. The APS calls find it
 * by name and leave the copy in the pool, where it counts as free again once it is inactive. Start
 * has to fill the pools first, since a lookup before that finds nothing.
 */
#include "world/pooling_manager.h"

#include <algorithm>

#include "base/log.h"
#include "engine/audio/audio_source.h"
#include "engine/particles/particle_system.h"

namespace pluvenna {
namespace {

// The handle is tested first, as it may be empty. A copy under an inactive parent counts as
// resting too.
bool IsAtRest(const Handle<Node>& copy) { return copy && !copy->ActiveInHierarchy(); }

Node* Activated(Node* copy) {
  if (copy) copy->SetActive(true);
  return copy;
}

}  // namespace

void PoolingManager::Start() {
  for (const std::vector<PoolingItems>* group : {&OBJECT, &GARGO, &UI, &UILIST, &EFFECT}) {
    for (const PoolingItems& items : *group) {
      Pool& pool = pools.emplace_back(Pool{items});
      if (items.name.empty()) pool.poolingItems.name = items.listTag;
      // An amount of 0 or less means defaultPoolAmount.
      const int amount = items.amount > 0 ? items.amount : defaultPoolAmount;
      for (int made = 0; made < amount; ++made) pool.pooledItems.emplace_back(&MakeCopy(pool));
    }
  }
  initialized = true;
}

// A copy is inactive from the start, so it first wakes where it is put to use.
Node& PoolingManager::MakeCopy(const Pool& pool) {
  return GetNode().Instantiate([&](Node& copy) {
    copy.name = pool.poolingItems.name;
    pool.poolingItems.prefab(copy);
    copy.SetActive(false);
  });
}

PoolingManager::Pool* PoolingManager::PoolWith(std::string_view PoolingItems::*field, std::string_view text) {
  // When two pools share a name or tag, the first one is used.
  const auto found = std::find_if(pools.begin(), pools.end(),
                                  [&](const Pool& pool) { return pool.poolingItems.*field == text; });
  return found == pools.end() ? nullptr : &*found;
}

Node* PoolingManager::GetPooledItemList(std::string_view tag) {
  Pool* pool = PoolWith(&PoolingItems::listTag, tag);
  if (!pool) return nullptr;
  const auto resting = std::find_if(pool->pooledItems.begin(), pool->pooledItems.end(), IsAtRest);
  // The extra copy is not added to the list, because it is lent out at once; Destroy adds it
  // later.
  if (resting == pool->pooledItems.end()) return poolExpand ? &MakeCopy(*pool) : nullptr;
  Node* copy = *resting;
  pool->pooledItems.erase(resting);
  return copy;
}

Node* PoolingManager::TakeTo(std::string_view tag, Node& myParent) {
  Node* copy = GetPooledItemList(tag);
  if (copy) copy->SetParent(myParent);
  return copy;
}

Node* PoolingManager::Instantiate(std::string_view tag, Node& myParent) {
  return Activated(TakeTo(tag, myParent));
}

Node* PoolingManager::Instantiate(std::string_view tag, float scale, Node& myParent) {
  Node* copy = TakeTo(tag, myParent);
  if (copy) copy->SetLocalScale(scale);
  // Activation comes last, so the copy wakes with its parent and scale already set.
  return Activated(copy);
}

Node* PoolingManager::InstantiateList(std::string_view tag, float scale, Node& myParent) {
  Node* copy = TakeTo(tag, myParent);
  if (copy) copy->SetLocalPosition({}).SetLocalScale(scale);
  return Activated(copy);
}

void PoolingManager::Destroy(Node& myObject, std::string_view tag) {
  Pool* pool = PoolWith(&PoolingItems::listTag, tag);
  // With an unknown tag the object is left untouched, neither switched off nor moved.
  if (!pool) return;
  pool->pooledItems.emplace_back(&myObject);
  myObject.SetActive(false);
  myObject.SetParent(GetNode());
}

Node* PoolingManager::GetPooledItem(std::string_view itemType) {
  Pool* pool = PoolWith(&PoolingItems::name, itemType);
  if (!pool) return nullptr;
  const auto resting = std::find_if(pool->pooledItems.begin(), pool->pooledItems.end(), IsAtRest);
  // The copy stays listed and is still inactive, so a second call before it is activated returns
  // the same one.
  if (resting != pool->pooledItems.end()) return *resting;
  // Unlike in GetPooledItemList, the extra copy joins the pool, so it can be lent again once it is
  // inactive.
  return poolExpand ? pool->pooledItems.emplace_back(&MakeCopy(*pool)).Get() : nullptr;
}

Node* PoolingManager::GetPooledItemOrWarn(std::string_view itemType) {
  Node* copy = GetPooledItem(itemType);
  if (!copy) Log("Warning: Pool is out of objects.\nTry enabling 'Pool Expand' option.");
  return copy;
}

Node* PoolingManager::InstantiateAPS(std::string_view itemType) {
  return Activated(GetPooledItemOrWarn(itemType));
}

Node* PoolingManager::InstantiateAPS(std::string_view itemType, Vec3 position, Quat rotation,
                                     Node* myParent) {
  Node* copy = GetPooledItemOrWarn(itemType);
  if (!copy) return nullptr;
  copy->SetPosition(position).SetRotation(rotation);
  if (myParent) copy->SetParent(*myParent);
  return Activated(copy);
}

Node* PoolingManager::InstantiateAPSrect(std::string_view itemType, Vec3 position, Node& myParent) {
  Node* copy = GetPooledItemOrWarn(itemType);
  if (!copy) return nullptr;
  // The parent is set first, because the position and scale that follow are relative to it.
  copy->SetParent(myParent);
  copy->SetLocalPosition(position).SetLocalScale(1);
  return Activated(copy);
}

void PoolingManager::PlayEffect(Node& particleEffect, int particlesAmount) {
  if (auto* particles = particleEffect.Get<ParticleSystem>()) particles->Burst(particlesAmount);
}

void PoolingManager::PlaySound(Node& soundSource) {
  if (auto* source = soundSource.Get<AudioSource>()) source->PlayOneShot(source->clip);
}

}  // namespace pluvenna
