// pluvenna-pace: a bot plays a whole game, and tells whether the balance tables keep the intended pace.

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "pace/bot.h"

namespace pluvenna {
namespace {

int Main(int argc, char** argv) {
  Habits habits;
  // Empty means that the whole game is played and judged.
  std::optional<int> mostMinutes;
  CLI::App app(
      "Plays Pluvenna from a new game to the finished island, spending no money, and judges its pace.");
  // Has to come before the options, which take over this setting as they are added. The help then
  // shows the initial values of `habits`.
  app.option_defaults()->always_capture_default();
  app.add_option("--seed", habits.seed, "The same seed gives the same game");
  app.add_option("--sitting", habits.sittingMinutes, "Minutes of play a day")->check(CLI::PositiveNumber);
  app.add_option("--glance", habits.glanceSeconds, "Seconds between looks at the island")
      ->check(CLI::PositiveNumber);
  // The exclamation mark makes the flag store false.
  app.add_flag("!--no-ads", habits.watchesAds, "Never watch an ad");
  app.add_flag("!--no-pictures", habits.takesPictures, "Leave the photo book empty");
  app.add_option("--stop-after", mostMinutes, "Judge only this many minutes of the opening");
  // Returns from Main by itself, both for --help and for a bad option.
  CLI11_PARSE(app, argc, argv);

  try {
    Bot bot(habits);
    // `--stop-after 20` plays up to 1200 seconds.
    bot.Play(mostMinutes ? *mostMinutes * 60.0 : Diary::kMostSeconds);
    PrintStandings();
    // The exit status carries the verdict, so a script can act on it.
    return bot.GetDiary().PrintVerdict(!mostMinutes) ? EXIT_SUCCESS : EXIT_FAILURE;
  } catch (const std::exception& error) {
    LogError("{}", error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace pluvenna

int main(int argc, char** argv) { return pluvenna::Main(argc, argv); }
