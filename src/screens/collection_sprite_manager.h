// The photo book's pictures in memory, ready to show. One lives for the whole run of the application, so the
// pictures that the intro has loaded serve the island and every restart of it.
#pragma once

#include <string_view>

#include "base/table.h"
#include "engine/scene/single.h"
#include "engine/ui/sprite.h"

namespace pluvenna {

struct Bitmap;

class CollectionSpriteManager : public Component, public Single<CollectionSpriteManager> {
 public:
  // By slime key, then by slot key. A kind without pictures is absent.
  Table<Table<Sprite>> mSprite;

  // No picture when the slot has none.
  Sprite Find(std::string_view slimeKey, std::string_view slotKey) const;
  void Put(std::string_view slimeKey, std::string_view slotKey, Bitmap picture);

 private:
  void Awake() override;
};

}  // namespace pluvenna
