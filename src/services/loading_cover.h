// A progress bar, and a cover that hides the making of the island. The intro has one and so has a restart.
#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace pluvenna {

class CanvasGroup;
class Image;
class VellText;

class LoadingCover : public Component {
 public:
  Image* bar = nullptr;
  VellText* barText = nullptr;
  Node* cover = nullptr;
  Node* barObj = nullptr;
  CanvasGroup* coverCanvas = nullptr;
  float timeFade = 0.6f;
  float hideTimeFade = 0.5f;

  void BarShow();
  void BarHide();
  // Each also writes the percentage.
  void SetProgress(float fill);
  void StepProgress(float amount);

  // Loads the island scene while the bar runs from where it stands to its end.
  Routine LoadIsland();

  // A new fade stops the one that is running, whose callback is then not called. A callback may be empty.
  void CoverShow(std::function<void()> callback);
  void CoverHide(std::function<void()> callback);

 private:
  Routine FadeIn(std::function<void()> callback);
  Routine FadeOut(std::function<void()> callback);

  Task routine;
};

}  // namespace pluvenna
