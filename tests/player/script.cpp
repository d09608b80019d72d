/*
 * Runs a script one line at a time: RunScript cuts out the line, RunCommand looks up its first
 * word in kCommands, and the handler takes its own arguments from the same Words. Reading consumes
 * words, so the order of the reads is the syntax of the command, and whatever is left at the end
 * is an error. Failures are PlayErrors, to which RunScript adds the line's number and text.
 */
#include "player/script.h"

#include <fmt/format.h>

#include "base/files.h"
#include "base/png.h"
#include "base/table.h"
#include "core/game_manager.h"
#include "engine/input/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/survey.h"
#include "player/monkey.h"
#include "player/player.h"
#include "player/targets.h"
#include "player/words.h"

namespace pluvenna {
namespace {

// Declared early because Repeat calls it, while its definition needs the table that holds Repeat.
void RunCommand(Player& player, Words& words);

void Require(bool condition, std::string_view complaint) {
  if (!condition) throw PlayError(std::string(complaint));
}

// Braces evaluate from left to right, so x is read before y; arguments in parentheses would have
// no fixed order.
Vec2 TakePoint(Words& words) { return {words.Number(), words.Number()}; }

// [not] "TEXT" | [not] node PATH | [not] slime KIND | [not] offer NAME | [not] state "TEXT"
std::function<bool()> TakeCondition(Words& words) {
  if (words.Accept("not")) return std::not_fn(TakeCondition(words));
  if (words.Accept("node")) return [path = words.Word()] { return ReachButton(path).has_value(); };
  if (words.Accept("slime")) return [kind = words.Number()] { return ReachSlime(kind).has_value(); };
  if (words.Accept("offer")) return [name = words.Word()] { return ReachOffer(name).has_value(); };
  if (words.Accept("state")) {
    return [text = words.Word()] { return StateOfTheGame().find(text) != text.npos; };
  }
  // Anything that is not one of the keywords is itself the text to look for.
  return [text = words.Word()] { return TextIsVisible(text); };
}

std::optional<Vec2> TakeTarget(Words& words) {
  if (words.Accept("slime")) return ReachSlime(words.Number());
  if (words.Accept("offer")) return ReachOffer(words.Word());
  const bool byPath = words.Accept("node");
  // With no keyword and no quotes, what follows must be two coordinates.
  if (!byPath && !words.NextIsQuoted()) return TakePoint(words);
  const std::string name = words.Word();
  const std::optional<int> nth = words.OptionalCount();
  return byPath ? ReachButton(name, nth) : ReachText(name, nth.value_or(1));
}

void Until(Player& player, Words& words) {
  // Read before the seconds, which come last: in "until node moreButton 5" the condition takes two
  // words and leaves the 5.
  const std::function<bool()> condition = TakeCondition(words);
  Require(player.WaitUntil(condition, words.Number()), "it did not happen in time");
}

void Tap(Player& player, Words& words) {
  // Looked up once, in the current frame, with no waiting. A script that taps something still on
  // its way needs an "until" first.
  const std::optional<Vec2> point = TakeTarget(words);
  Require(point.has_value(), "the target is missing, hidden, disabled or covered");
  player.Tap(*point);
}

void Drag(Player& player, Words& words) {
  // Separate locals fix the order of reading, which the arguments of a single call would not.
  const Vec2 from = TakePoint(words);
  const Vec2 to = TakePoint(words);
  player.Drag(from, to, words.Number());
}

void Wheel(Player& player, Words& words) {
  const float notches = words.Number();
  player.Wheel(notches, words.Empty() ? kCanvasSize / 2.0f : TakePoint(words));
}

void Reveal(Player& player, Words& words) {
  const std::vector<Button*> buttons = ButtonsAt(words.Word());
  const int nth = words.OptionalCount().value_or(1);
  // Counted from one, so 1 is index 0, and both 0 and a number past the last button are refused.
  Require(nth >= 1 && nth <= std::ssize(buttons), "there is no such button");
  Node& node = buttons[nth - 1]->GetNode();
  // A button outside any list has nothing to scroll, and the command then only plays a frame.
  if (ScrollList* list = node.GetInParents<ScrollList>()) list->Reveal(RectTransform::Of(node));
  player.Frame();
}

void Repeat(Player& player, Words& words) {
  const int count = words.Number();
  // Takes the rest of the line as the command and leaves the outer words empty, so that RunCommand
  // does not complain of leftovers. Each round runs on a copy, because running uses the words up.
  // A count of zero runs nothing, and does not notice a misspelt command either.
  const Words command = std::exchange(words, Words(""));
  for (int i = 0; i < count; ++i) {
    Words copy = command;
    RunCommand(player, copy);
  }
}

void Network(Player& player, Words& words) {
  const Table<NetworkState> states{
      {"on", NetworkState::On}, {"off", NetworkState::Off}, {"hold", NetworkState::Hold}};
  const NetworkState* state = states.Find(words.Word());
  Require(state, "the network is on, off or on hold");
  player.SetNetwork(*state);
}

// The embedded server's operator. The game is its first member.
void Operate(Player& player, Words& words) {
  GameServer* const server = player.GetGame().server.get();
  Require(server, "this needs the embedded server");
  if (words.Accept("ban")) return server->SetBanned(1, true);
  if (words.Accept("mail")) {
    // Read into a local first, since the order in which a call's arguments are evaluated is not
    // fixed and the amount comes before the title.
    const int cash = words.Number();
    return server->SendMail(1, CashMail(cash, {.title = words.Word()}));
  }
  const bool closing = words.Accept("maintenance");
  Require(closing || words.Accept("least-version"), "the server has no such command");
  (closing ? player.options.server.maintenanceText : player.options.server.leastVersion) = words.Word();
}

void SetTutorial(Player&, Words& words) {
  const bool on = words.Accept("on");
  Require(on || words.Accept("off"), "the tutorial is on or off");
  Require(GameManager::Instance, "this needs the island");
  GameManager::Instance->mTutorial = on;
}

void PrintTexts(Player&, Words&) {
  for (const VisibleLabel& label : VisibleLabels()) fmt::print("{}\n", label.text);
}

void PrintButtons(Player&, Words&) {
  for (const auto& [button, center] : PressableButtons()) {
    fmt::print("{} {:.0f} {:.0f}\n", button->GetNode().name, center.x, center.y);
  }
}

void Shot(Player& player, Words& words) {
  WriteFileAtomically(std::filesystem::absolute(words.Word()), EncodePng(player.display.Screenshot()));
}

void Erase(Player& player, Words& words) {
  const std::string name = words.Word();
  for (const auto& entry : std::filesystem::directory_iterator(player.GetGame().platform.dataFolder.Path())) {
    // Compares names directly inside the data folder, so a path with folders in it matches
    // nothing. A folder goes with all its contents, and the search ends at the first removal.
    if (entry.path().filename() == name && remove_all(entry.path()) > 0) return;
  }
  throw PlayError("the data folder holds nothing of that name");
}

// Handlers share one signature, and the lambdas capture nothing, so they convert to plain function
// pointers.
const Table<void (*)(Player&, Words&)> kCommands{
    {"wait", [](Player& player, Words& words) { player.Wait(words.Number()); }},
    {"until", Until},
    {"expect", [](Player&, Words& words) { Require(TakeCondition(words)(), "it is not so"); }},
    {"repeat", Repeat},
    {"tap", Tap},
    {"drag", Drag},
    {"wheel", Wheel},
    {"reveal", Reveal},
    {"monkey", [](Player& player, Words& words) { RunMonkey(player, words.Number()); }},
    {"texts", PrintTexts},
    {"buttons", PrintButtons},
    {"state", [](Player&, Words&) { fmt::print("{}\n", StateOfTheGame()); }},
    {"shot", Shot},
    {"pause", [](Player& player, Words&) { player.GetGame().SetMinimized(true); }},
    {"resume", [](Player& player, Words&) { player.GetGame().SetMinimized(false); }},
    {"relaunch", [](Player& player, Words&) { player.Relaunch(); }},
    {"network", Network},
    {"server", Operate},
    {"grant", [](Player& player, Words& words) { player.GetGame().platform.purchases.Grant(words.Word()); }},
    {"tutorial", SetTutorial},
    {"erase", Erase},
    {"skip",
     [](Player& player, Words& words) { player.clock.Advance(TimeSpan::FromSeconds(words.Number())); }},
};

void RunCommand(Player& player, Words& words) {
  const auto* command = kCommands.Find(words.Word());
  Require(command, "there is no such command");
  (*command)(player, words);
  // Checked after the command has run, so its effects have already taken place when this throws.
  Require(words.Empty(), "the command has too many arguments");
}

}  // namespace

void RunScript(Player& player, std::string_view script) {
  for (int number = 1; !script.empty(); ++number) {
    const std::string_view line = script.substr(0, script.find('\n'));
    // Skips the line break too, if there is one: "wait 1" before another line removes seven
    // characters, but as the last line only its six. Blank lines are counted, so the numbers match
    // the script.
    script.remove_prefix(std::min(line.size() + 1, script.size()));
    try {
      Words words(line);
      // The options have been read before the launch.
      if (!words.Empty() && !words.Accept("options")) RunCommand(player, words);
    } catch (const PlayError& error) {
      throw PlayError(fmt::format("line {}: {}: {}", number, line, error.what()));
    }
  }
}

}  // namespace pluvenna
