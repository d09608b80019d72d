/*
 * Picks the main camera and turns a camera's node and lens into a View, from which come both the
 * conversions between canvas and world and the draw list that Render makes into a picture.
 */
#include "engine/graphics/camera.h"

#include "engine/graphics/draw_list.h"
#include "engine/graphics/renderer.h"
#include "engine/input/screen.h"

namespace pluvenna {

Camera* Camera::Main() {
  Camera* main = nullptr;
  for (Camera* camera : AllEnabled()) {
    if (!camera->offscreen && (!main || camera->depth >= main->depth)) main = camera;
  }
  return main;
}

View Camera::GetView() const {
  return {.position = GetNode().Position(),
          .rotation = GetNode().Rotation(),
          .fieldOfView = fieldOfView,
          .aspect = kCanvasWidth / kCanvasHeight,
          .nearPlane = nearPlane,
          .farPlane = farPlane,
          .background = background};
}

Vec3 Camera::WorldToScreenPoint(Vec3 point) const { return GetView().Project(point) * Vec3(kCanvasSize, 1); }

Ray Camera::ScreenPointToRay(Vec2 point) const { return GetView().RayThrough(point / kCanvasSize); }

void Camera::Collect(DrawList& list, float aspect) const {
  View view = GetView();
  view.aspect = aspect;
  list.Begin(view, SceneLighting::Current(), clearing);
  for (const Renderer* renderer : Renderer::AllEnabled()) {
    // The shift binds tighter than the mask by 1: for layer 3 and a mask of 8, 8 >> 3 is 1, so the
    // node shows.
    if (cullingMask >> renderer->GetNode().layer & 1) renderer->SubmitIfVisible(list);
  }
  // Has to follow the loop, since renderers may append to the streams until then.
  list.TrimStreams();
}

Bitmap Camera::Render(glm::ivec2 size) const {
  DrawList list;
  Collect(list, static_cast<float>(size.x) / size.y);
  return list.Render(size);
}

}  // namespace pluvenna
