// Moves the island's one camera, on whose node it sits: panning, gliding and zooming by hand
// (camera_controller.cpp), the focus and the scripted shots (camera_shots.cpp), and the clearing in the
// scenery through which a followed slime is seen (focus_clearing.cpp).
//
// The camera keeps its height and its tilt. Panning changes x and z, and zooming only the field of view.
#pragma once

#include <string_view>

#include "engine/scene/single.h"
#include "world/camera/camera_object_focus.h"
#include "world/camera/gestures.h"

namespace pluvenna {

class Camera;
class LineRenderer;
class SlimeCtrl;

class CameraController : public Component, public Single<CameraController> {
 public:
  struct Shot {
    Vec3 position{};
    float fieldOfView = 0;
  };

  static constexpr float kPitch = 20;
  static constexpr Shot kStartShot{{1, 15, -50.8f}, 60};
  // From a focused thing to the camera.
  static constexpr Vec3 kFocusOffset{0, 17.8f - 2.94f, -40.2f};

  // The shot that presents a newly opened piece of the island.
  static Shot BackgroundShot(int level);

  Camera* cam = nullptr;
  // The arc of the slime move mode.
  LineRenderer* line = nullptr;
  // An image effect, if the scene has one. It starts switched off.
  Component* tiltShift = nullptr;

  float perspectiveZoomSpeed = 0.02f;
  float mInertiaDuration = 1.05f;
  float minFov = 5;
  float maxFov = 80;
  bool invertMoveX = false;
  bool invertMoveY = false;
  // The rectangle, in world x and z, that the free camera stays in.
  Vec2 minMap{-20, -60};
  Vec2 maxMap{20, 0};

  // Something is in focus: the camera follows it and cannot be panned.
  bool mMoveStop = false;
  Handle<SlimeCtrl> mSlime;
  Handle<CameraObjectFocus> mFocusObj;
  bool mSlimeMoveMode = false;
  // The move marker is being dragged.
  bool mSlimeFocus = false;
  // A world object has claimed the present press.
  bool mUiClickStart = false;
  // How much further back a focus sits, to make room for the bottom menu.
  float uiHeight = 0;

  // Zooms by the change in the fingers' distance and, unless something is in focus, pans with their midpoint.
  void Pinch(const Fingers& before, const Fingers& after);
  void CalculateLevelBounds();

  // Zooms onto `trs` and follows it. The caller has ended any other focus and set `mMoveStop` and either
  // `mSlime` or `mFocusObj`.
  void SlimeFocusZoom(Node& trs);
  // Ends the focus, if there is one.
  void SlimeFocusEnd();
  // The camera's share of every MoveModeEnd: hides the arc and forgets the focused thing.
  void ReleaseFocus();
  void SlimeFocusOut();

  // The wide shot for skills.
  void EffectZoomOut();

  // The bottom menu opens, closes, or is put away without a camera move.
  void UiSlideZoomIn() { MakeRoomForMenu(true); }
  void UiSlideZoomOut() { MakeRoomForMenu(false); }
  void UiHeightZero() { uiHeight = 0; }

  // Cuts to what has just been bought.
  void BackgroundLevelUpMove();
  void RidesCreateMove(int index, std::string_view strIndex);
  void SlimeCreateMove();

 private:
  void Awake() override;
  void Update() override;
  void LateUpdate() override;

  bool PressIsTaken();
  void Pan();
  void PinchByWheel(float notches);
  void WatchForDoubleTap();
  void Zoom(float degrees);
  void MoveLevel(Vec3 offset);

  Shot PresentShot() const;
  void Cut(const Shot& shot);
  void Blend(const Shot& from, const Shot& to, float progress);
  void MakeRoomForMenu(bool opening);
  Routine Follow(Handle<Node> trs);
  Task StartMove(const Shot& target);
  // Fades the clearing in while a slime is followed and out after, and keeps it around that slime.
  void UpdateClearing();

  // The pan rectangle as it is at this field of view.
  static constexpr float tempFieldOfView = 70;
  Vec2 tempMinMap{};
  Vec2 tempMaxMap{};
  bool uiPressCheck = false;
  DragInertia inertia;
  double doubleTabTime = -kInfinity;

  Handle<SlimeCtrl> clearedSlime;
  // From 0 to 1: how far the clearing has faded in.
  float clearingShare = 0;

  Task SlimeFocusRoutine;
  Task SlimeFocusOutRoutine;
  Task UiSlideRoutine;
};

}  // namespace pluvenna
