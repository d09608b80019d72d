// The button that uses one skill. It comes from the pool, and SkillUi keeps it up to date.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class Animation;
class Button;
class Image;
class VellText;

class SkillButtonList : public Component {
 public:
  int index = 0;
  // The skill can be used now, and the game was online at the last redraw.
  bool poss = false;
  bool internet = false;

  Button* buttonObj = nullptr;
  VellText* title = nullptr;
  Image* icon = nullptr;
  Image* iconCover = nullptr;
  // The countdown, and the share of the cooldown that is still to run.
  VellText* cooltime = nullptr;
  Image* cooltimeCover = nullptr;
  // Covers a skill that is not learned.
  Node* skillGetObj = nullptr;
  VellText* skillGetText = nullptr;
  Animation* iconAnim = nullptr;
  Animation* timerAnim = nullptr;

  void Draw(int skill);
  // Once a frame while the game is online.
  void DrawCooldown();
  // Plays the clips of a running skill, or those of a resting one.
  void ShowRunning(bool running);

  // Defined in core/skills.cpp.
  void Click();
};

}  // namespace pluvenna
