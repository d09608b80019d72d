// pluvenna-server: the game server on its own, and the operator's commands on its data.

#include <fmt/format.h>
#include <signal.h>

#include <CLI/CLI.hpp>

#include "base/clock.h"
#include "base/text_format.h"
#include "base/user_error.h"
#include "base/version.h"
#include "data/balance_tables.h"
#include "server/game_server.h"

namespace pluvenna {
namespace {

constexpr int kLargestGift = 1'000'000;

struct CommandLine {
  std::filesystem::path dataFolder;
  std::string address = "127.0.0.1:8080";
  ServerOptions options;

  std::int64_t member = 0;
  int cash = 0;
  MailText letter{.title = "선물"};
  bool lift = false;
};

void Describe(CLI::App& app, CommandLine& line) {
  app.set_version_flag("--version", fmt::format("pluvenna-server {}", ApplicationVersion()));
  app.add_option("--data-dir", line.dataFolder, "The folder of the server's database")
      ->type_name("DIR")
      ->required();
  app.add_option("--listen", line.address, "Where to listen; port 0 is any free port")
      ->type_name("HOST:PORT")
      ->capture_default_str();
  app.add_option("--store-key", line.options.storeKey,
                 "The public key of store receipts; without it none is granted")
      ->type_name("HEX");
  app.add_option("--maintenance", line.options.maintenanceText,
                 "Close the server and show players this text");
  app.add_option("--least-version", line.options.leastVersion, "Tell older games to update")
      ->type_name("VERSION");
  app.add_flag("--dev", line.options.dev, "Admit members by any name, unverified; never on a public server");

  // The commands may run while the server does, and take --data-dir before or after their name.
  app.fallthrough()->require_subcommand(0, 1);
  CLI::App* mail = app.add_subcommand("mail", "Put a gift of cash into a member's mailbox");
  mail->add_option("member", line.member, "The member's number")->required();
  mail->add_option("cash", line.cash, "The amount")->required()->check(CLI::Range(1, kLargestGift));
  mail->add_option("--title", line.letter.title, "The letter's title")->capture_default_str();
  mail->add_option("--text", line.letter.desc, "The letter's text");
  CLI::App* ban = app.add_subcommand("ban", "Shut a member out");
  ban->add_option("member", line.member, "The member's number")->required();
  ban->add_flag("--lift", line.lift, "Let the member in again");
}

std::pair<std::string, int> SplitAddress(std::string_view address) {
  const std::size_t colon = address.rfind(':');
  const auto port = ParseNumber<std::uint16_t>(address.substr(colon + 1));
  if (colon == std::string_view::npos || !port) {
    throw UserError("--listen takes HOST:PORT, such as 127.0.0.1:8080.");
  }
  std::string_view host = address.substr(0, colon);
  if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
  return {host.empty() ? "127.0.0.1" : std::string(host), *port};
}

void ServeUntilStopped(GameServer& server, std::string_view address) {
  // Blocked before the server's threads exist, these signals reach nobody but the wait below.
  sigset_t stops;
  sigemptyset(&stops);
  sigaddset(&stops, SIGINT);
  sigaddset(&stops, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  const auto [host, port] = SplitAddress(address);
  fmt::print("Listening on {}\n", server.Listen(host, port));
  std::fflush(stdout);
  int received = 0;
  sigwait(&stops, &received);
}

void Run(const CLI::App& app, const CommandLine& line) {
  if (!app.get_subcommands().empty() && !is_directory(line.dataFolder)) {
    throw UserError(fmt::format("There is no server data in {}.", line.dataFolder.string()));
  }
  const SystemClock clock;
  GameServer server(line.dataFolder, ShippedBalanceTables(), clock, line.options);
  if (app.got_subcommand("mail")) {
    server.SendMail(line.member, CashMail(line.cash, line.letter));
  } else if (app.got_subcommand("ban")) {
    server.SetBanned(line.member, !line.lift);
  } else {
    ServeUntilStopped(server, line.address);
  }
}

}  // namespace
}  // namespace pluvenna

int main(int argc, char** argv) {
  CLI::App app("The server of Pluvenna.", "pluvenna-server");
  pluvenna::CommandLine line;
  try {
    pluvenna::Describe(app, line);
    app.parse(argc, argv);
    pluvenna::Run(app, line);
    return EXIT_SUCCESS;
  } catch (const CLI::Success& request) {
    return app.exit(request);
  } catch (const CLI::Error& error) {
    fmt::print(stderr, "{}: see pluvenna-server --help.\n", error.what());
  } catch (const std::exception& error) {
    fmt::print(stderr, "{}\n", error.what());
  }
  return EXIT_FAILURE;
}
