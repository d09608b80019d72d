/*
 * Drives an animator's triggers, shows the frame time and the log as text, and logs clicks and
 * starts. Log lines may arrive on any thread, so the listener only queues them under the mutex,
 * and Update sets the labels.
 */
#include "devtools/probes.h"

#include "base/log.h"
#include "base/text_format.h"
#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"

namespace pluvenna {

void AnimTestCtrl::Fishing() {
  Idle();
  Rides();
}

void AnimTestCtrl::PlayAnimation(const std::string& animName) {
  Log("- : {} : {}", animName, trigName);
  // From a walk to a ride, this clears the walk, fires idle and then the ride. Repeating the same
  // trigger skips the idle.
  if (animName != trigName && trigName != SLIMEANIM::IDLE) {
    anim->ResetTrigger(trigName);
    anim->SetTrigger(SLIMEANIM::IDLE);
  }
  if (animName != SLIMEANIM::IDLE) anim->SetTrigger(animName);
  trigName = animName;
}

void FrameDebug::Update() {
  constexpr float kSmoothing = 0.1f;
  // Moves a tenth of the way each frame: from 0, frames of 20 ms show 2, then 3.8.
  deltaTime = Lerp(deltaTime, Time::Delta(), kSmoothing);
  debugText->SetText(Format("{0:0.0} ms ({1:0.} fps)", deltaTime * 1000, 1 / deltaTime));
}

void LogView::OnEnable() {
  SetLogListener([this](LogLevel, std::string_view line) {
    const std::lock_guard lock(mutex);
    lines.emplace_back(line);
    // Keeps the queue no longer than the rows, which Update relies on when it indexes them.
    if (lines.size() > rows.size()) lines.pop_front();
  });
}

void LogView::OnDisable() { SetLogListener({}); }

void LogView::Update() {
  const std::lock_guard lock(mutex);
  for (std::size_t i = 0; i < lines.size(); ++i) rows[i]->desc->SetText(lines[i]);
}

void ObjectClickCtrl::Awake() {
  GetNode().Get<Collider>()->pointerClicked.Subscribe(*this, [] { Log("1"); });
}

void CommitTest::Start() { Log("test"); }

}  // namespace pluvenna
