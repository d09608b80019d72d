// A camera controller for a map seen face on: it pans in x and y. The island uses CameraController instead.
#pragma once

#include "engine/scene/node.h"
#include "world/camera/gestures.h"

namespace pluvenna {

class Camera;

class CameraCtrl : public Component {
 public:
  Camera* cam = nullptr;
  float mapStartWidth = 6, mapEndWidth = 30;
  float mapStartHeight = 1, mapEndHeight = 17;
  float minZoom = 1, maxZoom = 5;
  float zoomSpeed = 0.02f;
  // Half the height of the view that a pinch settles on.
  float orthographicSize = 5;
  float mInertiaDuration = 1;

  // The scene's controller, looked up on first use. Null when it has none.
  static CameraCtrl* getInstance();

  // Either mode holds the camera still.
  static void setCameraBuildMode(bool on) { buildMode = on; }
  static void setCameraUnitFocusMode(bool on) { unitFocusMode = on; }
  static bool getCameraUnitFocusMode() { return unitFocusMode; }

  void Pinch(const Fingers& before, const Fingers& after);

  // Where the camera may be: the map, less what the view takes in on each side.
  Rect LevelBounds() const;

 private:
  void Update() override;
  void LateUpdate() override;
  void Move(Vec2 offset);

  static inline bool buildMode = false;
  static inline bool unitFocusMode = false;

  DragInertia inertia;
};

}  // namespace pluvenna
