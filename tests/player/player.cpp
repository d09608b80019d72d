/*
 * Plays the game in this process by turning waits, taps, drags and wheel turns into runs of Frame,
 * which moves the clock first and then steps the engine. While the game is minimised, Frame polls
 * the platform instead. The constructor and Relaunch both go through Launch and then
 * OpenFirstScene, so the data folder and the network state carry over from one game to the next.
 */
#include "player/player.h"

#include <cmath>
#include <cstdlib>
#include <ctime>

#include "base/heap.h"
#include "base/random.h"
#include "core/game_manager.h"
#include "core/scenes.h"
#include "engine/input/input.h"
#include "player/fixtures.h"
#include "player/script.h"
#include "services/security_manager.h"
#include "services/server_request.h"

namespace pluvenna {
namespace {

constexpr int kFramesOfATap = 4;
constexpr float kLongestStart = 5;

}  // namespace

// The display reads the stored options, not the moved-from parameter, so options must stay
// declared before display in the class.
Player::Player(PlayerOptions playerOptions)
    : options(std::move(playerOptions)),
      display(options.window ? Display(*options.window) : Display(options.screenSize)) {
  PrepareHeap();
  // Midnight falls at the same moment of a script wherever it is played.
  setenv("TZ", "UTC", 1);
  tzset();
  SharedRandom() = Random(options.seed);
  // Kept in the options, so that a relaunch finds the same folder.
  if (options.dataFolder.empty()) options.dataFolder = temporaryFolder.Path();

  Launch();
  // Only here, so a relaunch goes on from what was stored instead of starting the fixture over.
  if (!options.fixture.empty()) InstallFixture(*this, options.fixture);
  OpenFirstScene();
}

void Player::Launch() {
  const auto noteUrl = [this](const std::string& url) { openedUrls.push_back(url); };
  game =
      std::make_unique<Game>(GameOptions{.platform = {.dataFolder = options.dataFolder, .urlOpener = noteUrl},
                                         .serverUrl = options.serverUrl,
                                         .server = options.server},
                             clock);
  game->platform.http.SetLockstep(true);
  // The new game has its own connection, so a cut made before a relaunch has to be applied again.
  SetNetwork(network);
}

void Player::OpenFirstScene() {
  if (!options.startOnIsland) {
    game->engine.LoadScene(kIntroScene);
    return Frame();
  }
  SignIn();
  game->engine.LoadScene(kIslandScene);
  if (!WaitUntil([] { return GameManager::Instance->WorldIsBuilt(); }, kLongestStart)) {
    throw PlayError("the island did not start");
  }
  Frame();
}

void Player::Relaunch(const std::function<void(StoredSettings&)>& whileClosed) {
  game->engine.AnnounceQuit();
  // The old game must be gone before its settings are opened for changes, and those are flushed
  // before the launch that reads them.
  game.reset();
  if (whileClosed) {
    StoredSettings settings(options.dataFolder / "settings.db");
    whileClosed(settings);
    settings.Flush();
  }
  Launch();
  OpenFirstScene();
}

void Player::SetNetwork(NetworkState state) {
  network = state;
  game->platform.http.SetNetwork(state);
}

void Player::SignIn() {
  SecurityManager& security = *SecurityManager::Instance;
  GameInfoData& account = security.mGameInfoData;
  const std::string identity = account.memberId.empty() ? "guest=Y" : "memberId=" + account.memberId;
  const int request = security.NumberRequest();
  // The request number is captured by value, so the callback does not depend on this local when a
  // late answer arrives.
  const auto accept = [&, request](const ServerReply<MemberInfoData>& reply) {
    account.serverCheck =
        reply.Succeeded() && security.AcceptMember(reply.data.item, reply.serverTime, request);
    if (!account.serverCheck) return;
    account.guest = true;
    account.guestId = reply.data.item.guestId;
    security.SaveGameInfo();
  };
  AskServer<MemberInfoData>(PostFormRequest(ServerData::Address(ServerData::MEMBER_INFO) + identity), accept);
  game->platform.Poll();
}

void Player::Play(std::string_view script) { RunScript(*this, script); }

void Player::Frame(float seconds) {
  clock.Advance(TimeSpan::FromSeconds(seconds));
  if (game->Minimized()) return game->platform.PollInBackground();
  game->engine.Step(seconds);
}

void Player::Wait(float seconds) {
  // Rounded to whole frames: 0.7 s plays 42, and less than half a frame plays none.
  for (long frames = std::lround(seconds / kFrameSeconds); frames > 0; --frames) Frame();
}

bool Player::WaitUntil(const std::function<bool()>& condition, float seconds) {
  // Checked before each frame and once after the last: 0.05 s is three frames and up to four
  // checks, and zero seconds still checks once.
  for (long frames = std::lround(seconds / kFrameSeconds); !condition(); --frames) {
    if (frames <= 0) return false;
    Frame();
  }
  return true;
}

void Player::Tap(Vec2 point) { Drag(point, point, kFramesOfATap * kFrameSeconds); }

void Player::Drag(Vec2 from, Vec2 to, float seconds) {
  Input::Post({InputEvent::Kind::Press, from});
  Frame();
  // Even a drag of no length is held for one frame. With 0.1 s it is six, and nine in all with the
  // press and the two frames after the release.
  const long frames = std::max(1L, std::lround(seconds / kFrameSeconds));
  for (long frame = 1; frame <= frames; ++frame) {
    if (from != to) Input::Post({InputEvent::Kind::Move, Lerp(from, to, static_cast<float>(frame) / frames)});
    Frame();
  }
  Input::Post({InputEvent::Kind::Release, to});
  Frame();
  // A request that the release has sent is answered in this one.
  Frame();
}

void Player::Wheel(float notches, Vec2 point) {
  Input::Post({InputEvent::Kind::Wheel, point, notches});
  Frame();
}

}  // namespace pluvenna
