// The paper boat and the paper airplane, which stand for the two paper incomes. Their clips move them; a tap
// follows one with the camera and shows the button that opens its window.
#pragma once

#include "engine/scene/node.h"
#include "world/offers/floating_offer.h"

namespace pluvenna {

class ParticleSystem;

class PaperItem : public FloatingOffer {
 public:
  // Where it is when it first appears.
  const Vec3 initialPos;
  const Quat initialRot;

  void Show() { GetNode().SetActive(true); }
  void Hide() { GetNode().SetActive(false); }
  void MoveModeEnd() override;

  // Events of its clips.
  virtual void BoatTrailOn() {}
  virtual void BoatTrailOff() {}

 protected:
  PaperItem(int row, Vec3 position, Quat rotation)
      : initialPos(position), initialRot(glm::normalize(rotation)), row(row) {}

 private:
  void Start() override;
  void ShowOffer() override;

  // In the table of paper incomes.
  const int row;
};

class PaperBoatCtrl : public PaperItem {
 public:
  // Its wake.
  ParticleSystem* particle = nullptr;

  PaperBoatCtrl();

  void BoatTrailOn() override;
  void BoatTrailOff() override;
};

class PaperAirplaineCtrl : public PaperItem {
 public:
  PaperAirplaineCtrl();
};

}  // namespace pluvenna
