// One row of the photo book, with a kind's four pictures hung on a line, and the window that shows one of
// them large.
#pragma once

#include <array>

#include "base/color.h"
#include "data/table_sizes.h"
#include "shell/fade_behaviour.h"

namespace pluvenna {

class Image;
class RectTransform;
class VellText;

class CollectionList : public Component {
 public:
  template <class T>
  using BySlot = std::array<T, kPhotoSlotCount>;

  Image* icon = nullptr;
  VellText* title = nullptr;
  VellText* countText = nullptr;

  // The frames share the line's parent and anchor. Each clip is a child of its frame, with its pivot at its
  // foot.
  RectTransform* lineRect = nullptr;
  BySlot<RectTransform*> frameRect{};
  BySlot<RectTransform*> tongsRect{};
  BySlot<Image*> frame{};
  BySlot<Image*> screenIcon{};
  // The marks of new pictures.
  BySlot<Node*> badge{};

  // Returns how many of the kind's pictures have been taken.
  int Draw(int kind);

  // A slot's button.
  void Click(int buttonIndex) const;

 private:
  // Hangs the frames a little askew, differently in every row.
  void Awake() override;
  void Hang(int slot) const;

  int index = 0;
  BySlot<int> frameIndex{};
};

class CollectionDetailPop : public FadeBehaviour {
 public:
  Image* frame = nullptr;
  Image* screenImage = nullptr;
  VellText* dateText = nullptr;
  VellText* desc = nullptr;

  // Shows slot `subIndex` of the kind `index`, in the large twin of the frame that it has in the book.
  void Initialize(int index, int subIndex, Color color, int frameIndex);
  // The picture, its date and its caption.
  void Refresh();

 private:
  int kind = 0;
  int slot = 0;
};

}  // namespace pluvenna
