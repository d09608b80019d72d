/*
 * Moves a progress bar and fades a cover while a scene loads. LoadIsland steps the fill that it
 * reads back from the bar, so progress has no other record here. CoverShow and CoverHide share one
 * routine, which keeps their fades from overlapping.
 */
#include "services/loading_cover.h"

#include <fmt/format.h>

#include "core/scenes.h"
#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "shell/fade_behaviour.h"
#include "shell/vell_text.h"

namespace pluvenna {
namespace {

constexpr float kCruiseSeconds = 3;
constexpr float kCruiseStep = 0.005f;
constexpr float kPauseSeconds = 0.3f;
constexpr float kFinishStep = 0.01f;
constexpr float kFullBar = 0.99f;

}  // namespace

void LoadingCover::BarShow() { barObj->SetActive(true); }

void LoadingCover::BarHide() { barObj->SetActive(false); }

void LoadingCover::SetProgress(float fill) {
  bar->SetFillAmount(fill);
  barText->SetText(fmt::format("{} %", static_cast<int>(bar->FillAmount() * 100)));
}

void LoadingCover::StepProgress(float amount) { SetProgress(bar->FillAmount() + amount); }

Routine LoadingCover::LoadIsland() {
  Engine::Instance->LoadSceneAsync(kIslandScene);
  // The loop is timed but its step is per frame: at 60 frames a second, about 180 steps add 0.9 to
  // the fill.
  for (float timer = kCruiseSeconds; timer > 0;) {
    StepProgress(kCruiseStep);
    timer -= Time::Delta();
    co_await NextFrame();
  }
  co_await Seconds(kPauseSeconds);
  // Ends only when the fill is past 0.99 and the scene is no longer loading, so a slow load holds
  // it here.
  while (bar->FillAmount() <= kFullBar || Engine::Instance->LoadingScene()) {
    StepProgress(kFinishStep);
    co_await NextFrame();
  }
}

void LoadingCover::CoverShow(std::function<void()> callback) {
  cover->SetActive(true);
  coverCanvas->alpha = 0;
  routine.Stop();
  routine = StartRoutine(FadeIn(std::move(callback)));
}

void LoadingCover::CoverHide(std::function<void()> callback) {
  routine.Stop();
  routine = StartRoutine(FadeOut(std::move(callback)));
}

Routine LoadingCover::FadeIn(std::function<void()> callback) {
  co_await FadeAlpha(*coverCanvas, 0, 1, timeFade);
  if (callback) callback();
}

Routine LoadingCover::FadeOut(std::function<void()> callback) {
  co_await FadeAlpha(*coverCanvas, 1, 0, hideTimeFade);
  // Comes before the callback, which may then show the cover again without having it switched off
  // afterwards.
  cover->SetActive(false);
  if (callback) callback();
}

}  // namespace pluvenna
