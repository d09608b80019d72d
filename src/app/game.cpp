/*
 * Wires the game together and decides when it is paused. The constructor checks files and settings
 * first, then fixes the server address, gives the engine its scenes and subscriptions, and
 * instantiates the managers last. Pausing has two causes, minimising and a covering ad, each kept
 * in its own flag.
 */
#include "app/game.h"

#include "base/assets.h"
#include "content/intro/intro_scene.h"
#include "content/island_scene.h"
#include "content/managers.h"
#include "data/balance_tables.h"
#include "engine/ui/font.h"
#include "holders/save_extension.h"
#include "protocol/server_data.h"
#include "services/deployment.h"

namespace pluvenna {

Game::Game(GameOptions options, const Clock& clock) : platform(std::move(options.platform), clock) {
  // Whatever can stop the launch does so before anything is written.
  CheckAssets();
  RequireFont();
  SaveExtension::CheckStore(platform.settings);

  // An empty URL is only provisional: StartServer then replaces it with what Listen returns.
  ServerData::URL = options.serverUrl;
  if (options.serverUrl.empty()) StartServer(std::move(options.server));

  engine.scenes = {BuildIntroScene, BuildIslandScene};
  engine.frameBegan.Subscribe(*this, [this] { platform.Poll(); });
  platform.ads.covering.Subscribe(*this, [this](bool covering) {
    coveredByAd = covering;
    // Both flags count, so an ad that closes while the window is minimised does not resume the
    // engine.
    engine.SetPaused(minimized || coveredByAd);
  });
  engine.Persistent().Instantiate(BuildManagers);
}

void Game::CheckAssets() {
  RequireAssets();
  DeploymentSettings();
  ShippedBalanceTables();
}

void Game::StartServer(ServerOptions options) {
  options.storeKey = platform.purchases.PublicKey();
  server = std::make_unique<GameServer>(platform.dataFolder.Path() / "server", ShippedBalanceTables(),
                                        platform.clock, std::move(options));
  ServerData::URL = server->Listen();
}

void Game::SetMinimized(bool value) {
  minimized = value;
  engine.SetPaused(minimized || coveredByAd);
}

}  // namespace pluvenna
