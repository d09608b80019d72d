// The guided first run. A talking step shows a line and waits for a tap; a pointing step rings one real
// button, leaves only that one open, and goes on when it is pressed and does its usual work.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace pluvenna {

class Button;
class Graphic;
class RectTransform;
class VellText;

enum class TUTORIAL_TYPE { TALKING, POINT };

class TutorialUi : public Component {
 public:
  static constexpr int maxStep = 15;

  // Takes every press, but for those on the button that is pointed at.
  Graphic* blocker = nullptr;
  // Takes those too, between steps.
  Node* cover = nullptr;
  Node* circlePoint = nullptr;
  RectTransform* circlePointRect = nullptr;
  Node* talking = nullptr;
  Node* talkingTouch = nullptr;
  VellText* talkingText = nullptr;

  Button* moreButton = nullptr;
  Button* slimeButton = nullptr;
  Button* skillButton = nullptr;
  // The skills panel's way back online. Whenever it shows, the ring goes there first.
  Button* retryButton = nullptr;

  int step = 0;

  void Show();
  void Hide();

  // Opens the present step.
  void Tutorial();

  // For a tutorial that the game was closed in: moves to the start of the first part that the records show
  // undone, so that nothing is bought twice. A new player's records leave it at the first step.
  void SkipDoneParts();

  // The skill's purchase has come up. From there on the server may hold a part of the tutorial, and it cannot
  // start over.
  bool ReachedTheSkill() const;

  // Sets up the present step: its line, or the button that it listens to.
  void AddData();

  void TalkingClick();
  void PointClick();

 private:
  struct TutorialData {
    TUTORIAL_TYPE type = TUTORIAL_TYPE::TALKING;
    std::string_view speak;
    Button* (*pointObj)(const TutorialUi&) = nullptr;
    // How long a line stays before a tap moves on from it.
    float talkingTimerValue = 0.3f;
  };

  static const TutorialData data[maxStep];

  void Awake() override;
  void Update() override;

  Routine OpenStep();
  Routine AwaitSkillPurchase();
  void SettleSkillPurchase();
  void GoToStep(int next);
  void PointAt(const Button& button);

  TUTORIAL_TYPE nowType = TUTORIAL_TYPE::TALKING;
  Button* nowButton = nullptr;
  float talkingTimer = 0;
  bool talkingTouchPoss = false;
  Task routine;
};

}  // namespace pluvenna
