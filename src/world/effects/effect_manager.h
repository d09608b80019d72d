// The island's one owner of effects. Nothing else makes or destroys one: a show takes the next instance of
// its kind in strict rotation, restarting it if it is still playing, and the effect hides itself.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/single.h"

namespace pluvenna {

class GargoCreateEffectCtrl;
class HeartEffectCtrl;
class HeartTouchEffectCtrl;
class RainEffectCtrl;
class RectTransform;
class RidesCreateEffectCtrl;
class ShootingStarEffectCtrl;
class SlimeTouchEffectCtrl;
class WindLightEffectCtrl;

class EffectManager : public Component, public Single<EffectManager> {
 public:
  static constexpr int kSlimeTouchCount = 13;
  static constexpr int kRidesCreateCount = 3;
  static constexpr int kShootingWaveCount = 20;

  // Set on waking. It does not mean that Initialize has run.
  bool initialized = false;

  RainEffectCtrl* mRainEffectCtrl = nullptr;
  ShootingStarEffectCtrl* mShootingStarEffectCtrl = nullptr;
  WindLightEffectCtrl* mWindLightEffectCtrl = nullptr;

  // On the bubble canvas; at least one of each.
  std::vector<HeartEffectCtrl*> mHeartEffectCtrl;
  std::vector<HeartTouchEffectCtrl*> mHeartTouchEffectCtrl;
  // The main menu's heart counter, where flying hearts land.
  RectTransform* mHeartEffectTarget = nullptr;

  // Where a touch effect sits under its slime.
  Vec3 slimeEffectPos{0, -0.4f, 0.75f};

  // Takes the pooled instances for good and prepares the hearts. Once, ahead of any show but a skill's.
  void Initialize();

  void RainEffectShow();
  void RainEffectHide();
  void ShootingEffectShow();
  void ShootingEffectHide();
  void WindLightEffectShow();
  void WindLightEffectHide();

  // On the sea's surface, whatever the height of `pos`.
  void ShootingWaveShow(Vec3 pos);

  void SlimeTouchEffectShow(Node& parent);
  void SlimeTouchEffectHide(int index);

  // `pos` is a local position on the bubble canvas. The main menu shows `heart` when the hearts have landed.
  void HeartEffectShow(Vec2 pos, const std::string& heart);
  void HeartTouchEffectShow(Vec2 pos, int heart);

  void GargoCreateEffectShow(Vec3 pos);
  void GargoCreateEffectHide();
  void RidesCreateEffectShow(Vec3 pos);
  void RidesCreateEffectHide(int index);

 private:
  void Awake() override;

  // A touch effect is lent to a slime, and would be destroyed with it.
  std::array<Handle<SlimeTouchEffectCtrl>, kSlimeTouchCount> mSlimeTouchEffect;
  std::array<RidesCreateEffectCtrl*, kRidesCreateCount> mRidesCreateEffectCtrl{};
  std::array<Node*, kShootingWaveCount> mShootingWave{};
  GargoCreateEffectCtrl* mGargoCreateEffectCtrl = nullptr;

  // The instance that the next show of each kind takes.
  int mSlimeTouchEIndex = 0;
  int mRidesCreateIndex = 0;
  int mHeartIndex = 0;
  int mHeartTouchIndex = 0;
  int mShootingWaveIndex = 0;
};

}  // namespace pluvenna
