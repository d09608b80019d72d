// Plays the real game with no display, on a stepped clock, through the real input queue. Scripts, tests and
// benchmarks all drive the game through one of these; there is one at a time.
//
//   Player player({.startOnIsland = true, .fixture = "rich"});
//   player.Play("tap node moreButton");
//   player.Wait(1);
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include "app/game.h"
#include "base/clock.h"
#include "device/display.h"
#include "support/temp_folder.h"

namespace pluvenna {

struct SavedGame;
class StoredSettings;

// The game did not do what a script or a test said it would.
class PlayError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct PlayerOptions {
  // Skips the intro, signed in as the intro would have done.
  bool startOnIsland = false;
  // One of the prepared games of player/fixtures.h.
  std::string fixture;
  // Changes the prepared game before it is stored.
  std::function<void(SavedGame&)> editFixture;
  std::uint64_t seed = 1;
  // Temporary when empty.
  std::filesystem::path dataFolder;
  std::string serverUrl;
  ServerOptions server;
  glm::ivec2 screenSize{540, 960};
  // Where the display shows the frames that it is asked to draw. It must outlive the player.
  Window* window = nullptr;
};

class Player {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60;

  // Launches the game. On the island, it returns once the world has been built.
  explicit Player(PlayerOptions options = {});

  Game& GetGame() { return *game; }

  // Runs script commands, one to a line. Throws a PlayError that names the line that failed.
  void Play(std::string_view script);

  // While the game is minimised, only the clock moves.
  void Frame(float seconds = kFrameSeconds);
  void Wait(float seconds);
  // Whether the condition came true in time.
  bool WaitUntil(const std::function<bool()>& condition, float seconds);

  // In canvas units.
  void Tap(Vec2 point);
  void Drag(Vec2 from, Vec2 to, float seconds);
  void Wheel(float notches, Vec2 point);

  // Closes the game as its window would, and starts it again on the same data folder. `whileClosed` may
  // change what is stored in between.
  void Relaunch(const std::function<void(StoredSettings&)>& whileClosed = {});

  // Lasts over a relaunch.
  void SetNetwork(NetworkState state);

  // Signs in to the server as a guest, or again as the stored member, which fetches the account's state.
  void SignIn();

  // The server options may be changed for the next launch.
  PlayerOptions options;
  SteppedClock clock;
  Display display;
  // The links that the game has handed to the desktop.
  std::vector<std::string> openedUrls;

 private:
  void Launch();
  void OpenFirstScene();

  TempFolder temporaryFolder;
  NetworkState network = NetworkState::On;
  std::unique_ptr<Game> game;
};

}  // namespace pluvenna
