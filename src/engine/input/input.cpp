/*
 * Folds queued events into the state of a single finger. Post only queues, and BeginFrame alone
 * applies events, so every getter gives the same answer throughout a frame. Reset drops both the
 * queue and the state.
 */
#include "engine/input/input.h"

#include <deque>

#include "engine/graphics/graphics_device.h"
#include "engine/input/screen.h"

namespace pluvenna {
namespace {

struct Finger {
  bool held = false;
  bool changed = false;
  glm::vec2 position{};
  glm::vec2 delta{};
  float wheel = 0;
};

std::deque<InputEvent> queue;
Finger finger;

void Apply(const InputEvent& event) {
  // Comes before held is toggled, so the way to a release counts as dragging and the way to a
  // press does not.
  if (finger.held) finger.delta += event.position - finger.position;
  finger.position = event.position;
  finger.wheel += event.notches;
  // A press while held, or a release while up, toggles nothing, though its position and notches
  // still count.
  if (event.kind == (finger.held ? InputEvent::Kind::Release : InputEvent::Kind::Press)) {
    finger.held = !finger.held;
    finger.changed = true;
  }
}

}  // namespace

void Input::Post(const InputEvent& event) { queue.push_back(event); }

void Input::BeginFrame() {
  finger = {.held = finger.held, .position = finger.position};
  // If a press, a move and a release are waiting, this frame takes the press and the next one the
  // other two.
  for (; !queue.empty() && !finger.changed; queue.pop_front()) Apply(queue.front());
}

void Input::Reset() {
  queue.clear();
  finger = {};
}

bool Input::Pressed() { return finger.changed && finger.held; }
bool Input::Released() { return finger.changed && !finger.held; }
bool Input::Held() { return finger.held; }
glm::vec2 Input::Position() { return finger.position; }
glm::vec2 Input::Delta() { return finger.delta; }
float Input::Wheel() { return finger.wheel; }

// Without a device the canvas is its own screen.
glm::vec2 Input::ScreenPosition() {
  const GraphicsDevice* device = GraphicsDevice::Instance;
  return finger.position / kCanvasSize * (device ? glm::vec2(device->ScreenSize()) : kCanvasSize);
}

}  // namespace pluvenna
