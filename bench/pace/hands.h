// The bot's hands. They press the game's buttons no faster than a person could, and count the time played.
//
// A press calls what the button is wired to, without finding it on the screen: the play scripts prove that
// the buttons can be reached, and a whole game has tens of thousands of presses.
#pragma once

#include <functional>

#include "shell/main_ui.h"

namespace pluvenna {

class FadeBehaviour;
class Player;

class Hands {
 public:
  explicit Hands(Player& player) : player(player) {}

  // Time away from the game does not count.
  double SecondsPlayed() const { return secondsPlayed; }

  void Wait(float seconds);
  // Whether the condition came true in time.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);

  // Reaches for a button and presses it.
  template <class Target, class Handler, class... Arguments>
  void Tap(Target* target, Handler handler, Arguments... arguments) {
    Wait(kReachSeconds);
    TapAgain(target, handler, arguments...);
  }

  // Presses the button that the finger is already over.
  template <class Target, class Handler, class... Arguments>
  void TapAgain(Target* target, Handler handler, Arguments... arguments) {
    std::invoke(handler, target, arguments...);
    Wait(kTapSeconds);
  }

  // Takes the tutorial's steps by real taps, reading each line.
  void FollowTutorial();

  // Includes the time to scroll to a row.
  void OpenMenu(MainUi::Tab tab);
  void CloseMenu();
  // Does nothing unless the window is open.
  void Close(FadeBehaviour* window);
  // Sits through the ad that a press has asked for, and closes it.
  void WatchAd();

  // Closes the game, and starts it at the same hour of the next day.
  void ComeBackTomorrow();

 private:
  static constexpr float kTapSeconds = 0.25f;
  static constexpr float kReachSeconds = 0.5f;

  void WaitForMenu();

  Player& player;
  double secondsPlayed = 0;
  double sittingBegan = 0;
};

}  // namespace pluvenna
