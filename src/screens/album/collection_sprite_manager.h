// The photo book's pictures in memory, ready to show. One lives for the whole run of the application, so the
// pictures that the intro has loaded serve the island and every restart of it.
//
// They are kept at half their size, which is as large as the book's rows show them. At their full size, a
// complete book would take over 200 MB.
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
  // The same picture, read again from its file. Without that file, the one that is kept has to do.
  Sprite FindFullSize(std::string_view slimeKey, std::string_view slotKey, std::string_view fileName) const;

  // The form in which `mSprite` keeps a picture.
  static Sprite Reduce(const Bitmap& picture);

 private:
  void Awake() override;
};

}  // namespace pluvenna
