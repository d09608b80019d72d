#include "player/monkey.h"

#include <map>

#include "base/random.h"
#include "core/game_manager.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/survey.h"
#include "player/player.h"
#include "player/recovery.h"
#include "player/targets.h"
#include "support/log_capture.h"

namespace pluvenna {
namespace {

constexpr std::array kOffers{"present0", "present1", "present2", "paperBoat", "paperAirplane"};

// From a glance away to a lost weekend. A clock can also be set back.
constexpr std::array kSkipSeconds{-4000, -30, 3, 20, 100, 700, 4000, 30'000, 90'000, 400'000};

class Monkey {
 public:
  explicit Monkey(Player& player) : player(player) {}

  void Act() {
    struct Habit {
      int weight;
      void (Monkey::*act)();
    };
    static constexpr Habit kHabits[] = {
        {900, &Monkey::TapButton},   {200, &Monkey::DoubleTap}, {120, &Monkey::TapAnywhere},
        {160, &Monkey::TapCreature}, {100, &Monkey::Drag},      {40, &Monkey::TurnWheel},
        {140, &Monkey::Hesitate},    {30, &Monkey::Stutter},    {20, &Monkey::Minimize},
        {10, &Monkey::SkipTime},     {12, &Monkey::CutNetwork}, {70, &Monkey::MendNetwork},
        {10, &Monkey::ChasePhoto},   {30, &Monkey::Retreat},    {80, &Monkey::OpenMenu},
        {1, &Monkey::Look},          {1, &Monkey::Relaunch},
    };
    int total = 0;
    for (const Habit& habit : kHabits) total += habit.weight;
    const Habit* habit = kHabits;
    for (int draw = random.Int(0, total); draw >= habit->weight; ++habit) draw -= habit->weight;
    (this->*habit->act)();
    if (StoppedAtTitle()) Relaunch();
  }

 private:
  Vec2 AnyPoint() { return {random.Float(0, kCanvasSize.x), random.Float(0, kCanvasSize.y)}; }

  // Favouring the buttons that it has pressed least takes the monkey deep into the windows.
  Vec2 AnyButton() {
    const std::vector<PressableButton> buttons = PressableButtons();
    if (buttons.empty()) return AnyPoint();
    const auto count = [this](const PressableButton& each) -> int& {
      return presses[each.button->GetNode().name];
    };
    const PressableButton chosen =
        std::min({random.Pick(buttons), random.Pick(buttons), random.Pick(buttons)},
                 [&](const auto& a, const auto& b) { return count(a) < count(b); });
    ++count(chosen);
    Log("monkey: {}", chosen.button->GetNode().name);
    return chosen.center;
  }

  // Quicker than any finger, so that the next tap comes before anything has faded or been answered.
  void Jab(Vec2 point) {
    Log("monkey: tap {:.0f} {:.0f} at {:.2f} s", point.x, point.y, Time::Now());
    for (const InputEvent::Kind kind : {InputEvent::Kind::Press, InputEvent::Kind::Release}) {
      Input::Post({kind, point});
      player.Frame();
    }
  }

  // In frames of uneven length, which are also quicker to play.
  void Linger(float seconds) {
    while (seconds > 0) {
      const float frame = random.Float(0, 0.2f);
      player.Frame(frame);
      seconds -= frame;
    }
  }

  void TapButton() {
    Jab(AnyButton());
    Linger(random.Float(0, 0.7f));
  }

  void DoubleTap() {
    const Vec2 point = AnyButton();
    Jab(point);
    player.Wait(random.Float(0, 0.1f));
    Jab(point);
  }

  void TapAnywhere() {
    const Vec2 point = AnyPoint();
    for (int taps = random.Int(1, 3); taps > 0; --taps) Jab(point);
  }

  void TapCreature() {
    if (!IslandIsRunning()) return TapAnywhere();
    std::optional<Vec2> point = ReachOffer(random.Pick(kOffers));
    const Table<SlimeData>& slimes = GameManager::Instance->mSlime.data;
    if (!slimes.empty() && (!point || random.Int(0, 3) > 0)) {
      point = ReachSlime(random.Pick(slimes).second.index);
    }
    Jab(point.value_or(AnyPoint()));
  }

  // Left to chance, the monkey would stay for ever in whichever window has the most buttons.
  void Retreat() {
    constexpr int kDeepestStack = 4;
    constexpr float kFadeSeconds = 0.55f;
    for (int closed = 0; closed < kDeepestStack; ++closed) {
      const std::optional<Vec2> wayOut = ReachWayOut();
      if (!wayOut) return;
      Jab(*wayOut);
      Linger(kFadeSeconds);
    }
  }

  // Most of the game is in the menu, but every window closes it.
  void OpenMenu() {
    if (ReachButton("lessButton")) return TapButton();
    Retreat();
    JabIfThere("moreButton");
    Linger(random.Float(0, 1));
  }

  // A photo needs more luck and patience in a row than chance would ever give.
  void ChasePhoto() {
    constexpr int kGlances = 30;
    constexpr float kGlanceSeconds = 0.5f;
    constexpr float kAllTheWayOut = -20;
    Retreat();
    player.Wheel(kAllTheWayOut, kCanvasSize / 2.0f);
    if (!IslandIsRunning() || !JabBusySlime()) return;
    for (int glance = 0; glance < kGlances && !JabIfThere("shutterButton"); ++glance) {
      JabIfThere("cameraButton");
      Linger(kGlanceSeconds);
    }
  }

  bool JabBusySlime() {
    for (const auto& [key, slime] : GameManager::Instance->mSlime.data) {
      const bool busy = slime.state == FSM::AC_ANIMATION || slime.state == FSM::BD_PARENT_START;
      const std::optional<Vec2> point = busy ? ReachSlime(slime.index) : std::nullopt;
      if (!point) continue;
      Jab(*point);
      return true;
    }
    return false;
  }

  bool JabIfThere(std::string_view button) {
    const std::optional<Vec2> point = ReachButton(button);
    if (point) Jab(*point);
    return point.has_value();
  }

  void Drag() {
    const Vec2 from = random.Int(0, 2) ? AnyPoint() : AnyButton();
    const Vec2 to = AnyPoint();
    Log("monkey: drag {:.0f} {:.0f} {:.0f} {:.0f}", from.x, from.y, to.x, to.y);
    player.Drag(from, to, random.Float(0, 0.3f));
  }

  void TurnWheel() {
    const float notches = random.Float(-8, 8);
    Log("monkey: wheel {:.1f}", notches);
    player.Wheel(notches, AnyPoint());
  }

  void Hesitate() { Linger(random.Float(0, 2.5f)); }

  // Frames as long as the engine allows, as on a machine that is busy with something else.
  void Stutter() {
    for (int frames = random.Int(1, 20); frames > 0; --frames) player.Frame(Time::kLongestFrame);
  }

  void Minimize() {
    Log("monkey: pause");
    const bool inMidPress = random.Int(0, 3) == 0;
    if (inMidPress) Input::Post({InputEvent::Kind::Press, AnyButton()});
    player.Frame();
    player.GetGame().SetMinimized(true);
    if (random.Int(0, 2)) SkipTime();
    player.Frame();
    player.GetGame().SetMinimized(false);
    if (inMidPress) Input::Post({InputEvent::Kind::Release, Input::Position()});
    player.Frame();
  }

  void SkipTime() {
    const int seconds = random.Pick(kSkipSeconds);
    Log("monkey: skip {}", seconds);
    player.clock.Advance(TimeSpan::FromSeconds(seconds));
  }

  void CutNetwork() {
    const bool hold = random.Int(0, 3) > 0;
    Log("monkey: network {}", hold ? "hold" : "off");
    player.SetNetwork(hold ? NetworkState::Hold : NetworkState::Off);
  }

  void MendNetwork() {
    Log("monkey: network on");
    player.SetNetwork(NetworkState::On);
  }

  // Drawing is slow, so only a few of the states that the monkey makes are ever drawn.
  void Look() { player.display.Screenshot(); }

  void Relaunch() {
    Log("monkey: relaunch");
    player.Relaunch();
  }

  Player& player;
  Random random{SharedRandom().Next()};
  std::map<std::string, int> presses;
};

}  // namespace

void RunMonkey(Player& player, int actions) {
  const LogCapture errors(LogLevel::Error);
  Monkey monkey(player);
  for (int action = 0; action < actions; ++action) {
    monkey.Act();
    RequireSoundPurse();
  }
  RequireRecovery(player);
  if (!errors.Text().empty()) throw PlayError("the game logged an error");
}

}  // namespace pluvenna
