/*
 * Keeps sprites under two keys: Put turns a bitmap into a mipmapped texture and stores it, and
 * Find returns the sprite or an empty one.
 */
#include "screens/collection_sprite_manager.h"

#include "engine/graphics/texture.h"

namespace pluvenna {

void CollectionSpriteManager::Awake() {
  if (ClaimInstance()) GetNode().KeepAcrossScenes();
}

Sprite CollectionSpriteManager::Find(std::string_view slimeKey, std::string_view slotKey) const {
  const Table<Sprite>* const slots = mSprite.Find(slimeKey);
  const Sprite* const picture = slots ? slots->Find(slotKey) : nullptr;
  return picture ? *picture : Sprite();
}

// A second call for the same slot replaces its sprite. The bitmap is moved into the texture, so
// its pixels are not copied here.
void CollectionSpriteManager::Put(std::string_view slimeKey, std::string_view slotKey, Bitmap picture) {
  // The book shows a picture at a quarter of its size.
  mSprite[slimeKey][slotKey] =
      Sprite(std::make_shared<Texture>(std::move(picture), Sampling{.mipmaps = true}));
}

}  // namespace pluvenna
