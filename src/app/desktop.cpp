#include "app/desktop.h"

#include <chrono>
#include <future>
#include <thread>

#include "base/clock.h"
#include "base/heap.h"
#include "base/log.h"
#include "base/random.h"
#include "content/island/island_meshes.h"
#include "device/display.h"
#include "device/sound_output.h"
#include "device/window.h"

namespace pluvenna {
namespace {

using Stopwatch = std::chrono::steady_clock;

class FramePacer {
 public:
  // Sleeps out the rest of the frame, and says how long the whole of it was.
  float AwaitNextFrame(int framesPerSecond) {
    // Counting from when a frame was due, not from when it began, keeps late wake-ups from adding up.
    due =
        std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / framesPerSecond, Stopwatch::now());
    std::this_thread::sleep_until(due);
    const Stopwatch::time_point now = Stopwatch::now();
    return std::chrono::duration<float>(now - std::exchange(began, now)).count();
  }

 private:
  Stopwatch::time_point began = Stopwatch::now();
  Stopwatch::time_point due = began;
};

void SleepWhileMinimized(Window& window, Game& game, SoundOutput* sound) {
  constexpr int kWakeEveryMilliseconds = 1000;
  game.SetMinimized(true);
  if (sound) sound->SetPaused(true);
  while (window.Minimized() && !window.CloseRequested()) {
    window.WaitForEvents(kWakeEveryMilliseconds);
    game.platform.PollInBackground();
  }
  if (window.CloseRequested()) return;
  if (sound) sound->SetPaused(false);
  game.SetMinimized(false);
}

void RunFrames(Window& window, Game& game) {
  // The picture does not wait for the sound device, which can be slow to open.
  game.engine.Step(0);
  Log("The first frame is on the screen.");
  const std::unique_ptr<SoundOutput> sound = SoundOutput::Open();
  FramePacer pacer;
  while (!window.CloseRequested() && !game.engine.QuitRequested()) {
    const float seconds = pacer.AwaitNextFrame(game.engine.targetFrameRate);
    window.PollEvents();
    if (window.Minimized()) {
      SleepWhileMinimized(window, game, sound.get());
      pacer = {};
      continue;
    }
    game.engine.Step(seconds);
    if (!sound) continue;
    sound->SetPaused(game.engine.Paused());
    sound->Sync();
  }
}

}  // namespace

void RunOnDesktop(DesktopOptions options, const std::function<void(Game&)>& begin) {
  PrepareHeap();
  Game::CheckAssets();
  // The island is modelled while the graphics driver loads.
  const std::future<void> modelling = std::async(std::launch::async, [] { IslandMeshes::Get(); });
  Window window("Pluvenna", options.windowSize);
  Display display(window);

  const SystemClock clock;
  SharedRandom() = Random(clock.UtcNow().UnixTime().Ticks());
  PlatformOptions& platform = options.game.platform;
  platform.device = DescribeThisDevice();
  platform.desktopNotifications = true;
  platform.urlOpener = OpenInBrowser;

  Game game(std::move(options.game), clock);
  SetLogFile(game.platform.dataFolder.Path() / "pluvenna.log");
  game.engine.drawing.Subscribe(game, [&] { display.DrawFrame(); });
  begin(game);
  RunFrames(window, game);
  game.engine.AnnounceQuit();
}

}  // namespace pluvenna
