// pluvenna-play: plays the game by a script, with no display.

#include <CLI/CLI.hpp>
#include <iostream>

#include "app/command_line.h"
#include "base/files.h"
#include "base/log.h"
#include "player/player.h"
#include "player/words.h"

namespace pluvenna {
namespace {

// Standard input can be read only once, so `Main` reads the script a single time and uses that
// text both for its options and for playing.
std::string ReadScript(const std::string& path) {
  if (path == "-") return {std::istreambuf_iterator<char>(std::cin), {}};
  std::optional<std::string> script = ReadFile(path);
  if (!script) throw PlayError("Cannot read the script " + path);
  return *script;
}

// The arguments of the script's opening "options" line, if it has one.
std::vector<std::string> OptionsOf(const std::string& script) {
  std::vector<std::string> arguments;
  std::istringstream lines(script);
  for (std::string line; std::getline(lines, line);) {
    Words words(line);
    if (words.Empty()) continue;
    // Stops at the first line that holds something else, so options are found only at the top. A
    // line `options --seed 7` gives the arguments `--seed` and `7`.
    if (!words.Accept("options")) break;
    while (!words.Empty()) arguments.push_back(words.Word());
  }
  return arguments;
}

// The options and callbacks registered here write through references to `options` and
// `scriptPath`, so both must outlive `app`.
void Describe(CLI::App& app, PlayerOptions& options, std::string& scriptPath) {
  // Lets an option be repeated, with the last value winning, which the joined arguments in `Main`
  // depend on. Options copy these defaults when they are added, so this has to come first.
  app.option_defaults()->take_last();
  app.add_option("script", scriptPath, "The script, or - for standard input")->required();
  app.add_option("--data-dir", options.dataFolder, "Keep the game here instead of in a temporary folder");
  app.add_option("--seed", options.seed, "The same seed and script give the same game");
  app.add_option("--server", options.serverUrl, "Play on this server instead of the embedded one");
  app.add_option("--fixture", options.fixture, "Start from a prepared game, such as rich or full");
  app.add_option_function<std::string>(
         "--start", [&](const std::string& scene) { options.startOnIsland = scene == "island"; },
         "The first scene")
      ->check(CLI::IsMember({"intro", "island"}));
  app.add_option_function<std::string>(
      "--size", [&](const std::string& size) { options.screenSize = ParseWindowSize(size); },
      "Of screenshots, as WxH");
  app.add_flag_callback(
      "--verbose", [] { SetTerminalLogLevel(LogLevel::Info); }, "Show the game's whole log");
}

// Parses twice. The first pass finds the script's path and stops on a bad command line before
// anything is read; the second adds the script's own options. With `--seed 7` in the script and
// `--seed 9` on the command line, the second pass sees 7 and then 9, and keeps 9.
int Main(int argc, char** argv) {
  PlayerOptions options;
  std::string scriptPath;
  CLI::App app("Plays Pluvenna by a script, with no display.");
  Describe(app, options, scriptPath);
  try {
    app.parse(argc, argv);
    const std::string script = ReadScript(scriptPath);

    // The command line comes last, so that it overrides the script. CLI11 takes its list backwards.
    std::vector<std::string> arguments = OptionsOf(script);
    // Skips the program's name, which the parser does not expect in a list.
    arguments.insert(arguments.end(), argv + 1, argv + argc);
    app.parse(std::vector<std::string>(arguments.rbegin(), arguments.rend()));

    Player player(options);
    player.Play(script);
    player.GetGame().engine.AnnounceQuit();
    return EXIT_SUCCESS;
  } catch (const CLI::ParseError& error) {
    // Also handles a request for help, which CLI11 throws as a parse error with a success code.
    // This handler must stand before the general one, because ParseError derives from
    // std::exception.
    return app.exit(error);
  } catch (const std::exception& error) {
    LogError("{}: {}", scriptPath, error.what());
    return EXIT_FAILURE;
  }
}

}  // namespace
}  // namespace pluvenna

int main(int argc, char** argv) { return pluvenna::Main(argc, argv); }
