// The whole game, wired together: the outside services, the embedded server and the engine with its two
// scenes. It has no window and no frame rate of its own, so the same object serves players and tests.
#pragma once

#include <memory>
#include <string>

#include "engine/scene/engine.h"
#include "platform/platform.h"
#include "server/game_server.h"

namespace pluvenna {

struct GameOptions {
  PlatformOptions platform;
  // Empty for the embedded server, which takes `server`.
  std::string serverUrl;
  ServerOptions server;
};

class Game : public Tracked {
 public:
  // Starts with an empty scene. Throws a UserError when something that the game needs is missing or
  // damaged. `clock` must outlive the game.
  Game(GameOptions options, const Clock& clock);

  // Throws a UserError when an asset is missing or a designer's file damaged. It reads only files, so the
  // desktop asks before it opens a window, and a broken install is named the same way on any machine.
  static void CheckAssets();

  // The application is paused while it is minimised, and while an ad covers it.
  void SetMinimized(bool value);
  bool Minimized() const { return minimized; }

  // In this order, so that each outlives those that use it.
  Platform platform;
  // Null when the game plays against another server.
  std::unique_ptr<GameServer> server;
  Engine engine;

 private:
  void StartServer(ServerOptions options);

  bool minimized = false;
  bool coveredByAd = false;
};

}  // namespace pluvenna
