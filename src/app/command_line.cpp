/*
 * Reads the options of a desktop program, fills DesktopOptions from them and hands over to
 * RunOnDesktop together with the caller's `begin`. Bad input surfaces as an exception, which
 * DesktopMain logs and turns into a failing exit status.
 */
#include "app/command_line.h"

#include <CLI/CLI.hpp>

#include "base/log.h"
#include "base/text_format.h"
#include "base/user_error.h"
#include "base/version.h"

namespace pluvenna {

glm::ivec2 ParseWindowSize(std::string_view text) {
  constexpr int kShortestSide = 90;
  constexpr int kLongestSide = 8192;
  const std::size_t cross = text.find('x');
  // Text that is not a number becomes 0, as does a missing height, and the range check below
  // rejects both.
  const int width = ParseNumber(text.substr(0, cross)).value_or(0);
  const int height = cross == text.npos ? 0 : ParseNumber(text.substr(cross + 1)).value_or(0);
  // Either side may be the longer one: 540x80 fails on its shorter side, 9000x540 on its longer.
  if (std::min(width, height) < kShortestSide || std::max(width, height) > kLongestSide) {
    throw UserError(fmt::format("--size takes a width and a height from {} to {}, such as 540x960.",
                                kShortestSide, kLongestSide));
  }
  return {width, height};
}

int DesktopMain(int argc, char** argv, const std::string& description,
                const std::function<void(Game&)>& begin) {
  std::string dataFolder;
  std::string size;
  std::string server;
  CLI::App app(description);
  // When an option is repeated, the last one counts.
  app.option_defaults()->take_last();
  app.add_option("--data-dir", dataFolder, "Where the game is kept")->type_name("DIR");
  app.add_option("--size", size, "The size of the window")->type_name("WxH");
  app.add_option("--server", server, "Play on this server instead of the built-in one")->type_name("URL");
  app.set_version_flag("--version", fmt::format("Pluvenna {}", ApplicationVersion()));

  try {
    app.parse(argc, argv);
    if (!server.empty() && !server.starts_with("http://") && !server.starts_with("https://")) {
      throw UserError("--server takes an address that begins with http:// or https://.");
    }
    DesktopOptions options;
    options.game.serverUrl = server;
    // The default folder depends on the server, so it can be chosen only after parsing.
    options.game.platform.dataFolder = dataFolder.empty() ? DefaultDataFolder(server).string() : dataFolder;
    if (!size.empty()) options.windowSize = ParseWindowSize(size);
    RunOnDesktop(std::move(options), begin);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    // --help and --version arrive here. Success derives from ParseError, so it must be caught
    // first or they would be logged as errors.
    return app.exit(request);
  } catch (const CLI::ParseError& error) {
    LogError("{}. Run with --help to see the options.", error.what());
  } catch (const std::exception& error) {
    LogError("{}", error.what());
  }
  return EXIT_FAILURE;
}

}  // namespace pluvenna
