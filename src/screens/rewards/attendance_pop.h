// The window of the five-day attendance reward, and its rows. The server knows which day is due.
#pragma once

#include <vector>

#include "shell/fade_behaviour.h"

namespace pluvenna {

class Image;
class VellText;

// One day.
class AttendanceList : public Component {
 public:
  enum class State { Taken, Claimable, Waiting };

  Image* bg = nullptr;
  Image* glow = nullptr;
  Image* icon = nullptr;
  VellText* title = nullptr;
  VellText* desc = nullptr;
  Node* recieveButtonObj = nullptr;
  Image* button = nullptr;
  VellText* buttonText = nullptr;
  Node* completeObj = nullptr;

  void Draw(int day, State state);

  // The receive button.
  void Click();

 private:
  int index = 0;
  bool poss = false;
  bool click = false;
};

class AttendancePop : public FadeBehaviour {
 public:
  Node* parent = nullptr;
  VellText* title = nullptr;
  VellText* desc = nullptr;

  void Initialize();
  void Refresh();

  // Marks one day as taken and leaves the others as they are, so a finished round stays in view.
  void ListUpdate(int index) { mOrderList[index]->Draw(index, AttendanceList::State::Taken); }

 private:
  void Showing() override { Refresh(); }
  // Lets in the windows that have waited for this one.
  void Hiding() override;

  std::vector<AttendanceList*> mOrderList;
};

}  // namespace pluvenna
