/*
 * Starts the built server program as a child process, talks to it over HTTP as a guest, and checks
 * what survives between processes that share one data folder. ServerProcess puts the folder into
 * the arguments and reads the address from the output, which the guest then uses. The folder is
 * declared before the processes, so it is removed after them.
 */
#include <gtest/gtest.h>

#include <csignal>

#include "server/mail.h"
#include "support/child_process.h"
#include "support/wire_member.h"

namespace pluvenna {
namespace {

class ServerProcess : public ChildProcess {
 public:
  ServerProcess(const TempFolder& data, std::vector<std::string> arguments)
      : ChildProcess(BuiltFile("pluvenna-server"), WithDataFolder(data, std::move(arguments))) {}

  // The last word of its first line.
  std::string Address() {
    EXPECT_TRUE(RunsUntil([this] { return Output().find('\n') != std::string::npos; })) << Errors();
    const std::string line = Output().substr(0, Output().find('\n'));
    // For a line ending in "on X" this gives "X"; without a space, rfind gives npos, and npos + 1
    // wraps to 0, the whole line.
    return line.substr(line.rfind(' ') + 1);
  }

 private:
  static std::vector<std::string> WithDataFolder(const TempFolder& data, std::vector<std::string> arguments) {
    // Goes in front, so a command such as "ban 1" becomes "--data-dir <folder> ban 1".
    arguments.insert(arguments.begin(), {"--data-dir", data.Path().string()});
    return arguments;
  }
};

// Port 0 lets the system pick a free port, so only the output tells which one it is.
const std::vector<std::string> kServe{"--listen", "127.0.0.1:0"};

TEST(ServerProgramTest, AnAnsweredActionSurvivesAKill) {
  const TempFolder data;
  HttpClient http;
  ServerProcess first(data, kServe);
  WireMember guest(http, first.Address());
  const int before = guest.Account().cash;
  ASSERT_EQ(guest.Act({"post", "postTotalReceive"}).item.resultCode, "000");
  // SIGKILL cannot be caught, so nothing can be written on the way out.
  first.End(SIGKILL);

  ServerProcess second(data, kServe);
  guest.url = second.Address();
  EXPECT_EQ(guest.Account().cash, before + WelcomeMail().count);
  EXPECT_EQ(guest.Info().postCount, "0");
  EXPECT_EQ(second.End(SIGTERM), 0);
}

TEST(ServerProgramTest, TheOperatorsCommandsReachARunningServer) {
  const TempFolder data;
  HttpClient http;
  ServerProcess server(data, kServe);
  const WireMember guest(http, server.Address());
  const auto command = [&](std::vector<std::string> words) {
    return ServerProcess(data, std::move(words)).Wait();
  };

  EXPECT_EQ(command({"mail", guest.idx, "250", "--title", "사과의 선물"}), 0);
  const PostInfoItemArray letter = guest.Post<PostInfoData>(ServerData::POST_REQUEST).itemArray.at(1);
  EXPECT_EQ(letter.count, "250");
  EXPECT_EQ(letter.koTitle, "사과의 선물");

  EXPECT_EQ(command({"ban", guest.idx}), 0);
  EXPECT_EQ(guest.Info().resultCode, "002");
  EXPECT_EQ(command({"ban", guest.idx, "--lift"}), 0);
  EXPECT_EQ(guest.Info().resultCode, "000");
  EXPECT_NE(command({"ban", "99"}), 0);
  EXPECT_NE(command({"mail", guest.idx, "0"}), 0);
}

}  // namespace
}  // namespace pluvenna
