// The layer of the interface whose elements follow things on the island: the slimes' bubbles and the
// presents' icons. GameManager makes the elements; this places them.
#pragma once

#include "engine/scene/single.h"

namespace pluvenna {

class RectTransform;

class InGameCanvas : public Component, public Single<InGameCanvas> {
 public:
  Node* speakParent = nullptr;
  // Also holds the presents' icons.
  Node* heartParent = nullptr;
  Node* buildingParent = nullptr;

  // From the thing that an element follows to the point that it stands on.
  Vec3 heartInter{};
  Vec3 presentInter{0, 0.3f, 0};

  // The elements' scale: 1 at a field of view of 20 degrees.
  float cameraScaleValue = 1;

  // Places every element and times the speech bubbles. The camera calls it once a frame, after it has moved.
  // It allocates nothing.
  void UiUpdate();

 private:
  void Awake() override { BecomeInstance(); }
  void Place(RectTransform& element, Vec3 point) const;
};

}  // namespace pluvenna
