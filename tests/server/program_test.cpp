#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "server/mail.h"
#include "support/temp_folder.h"
#include "support/wire_member.h"

namespace pluvenna {
namespace {

// A run of pluvenna-server, which lies beside this test.
class ServerProcess {
 public:
  ServerProcess(const TempFolder& data, std::vector<std::string> arguments) {
    const auto program = std::filesystem::read_symlink("/proc/self/exe").replace_filename("pluvenna-server");
    arguments.insert(arguments.begin(), {program.string(), "--data-dir", data.Path().string()});
    std::vector<char*> argv;
    for (std::string& argument : arguments) argv.push_back(argument.data());
    argv.push_back(nullptr);

    EXPECT_EQ(pipe(output.data()), 0);
    posix_spawn_file_actions_t redirect;
    posix_spawn_file_actions_init(&redirect);
    posix_spawn_file_actions_adddup2(&redirect, output[1], STDOUT_FILENO);
    EXPECT_EQ(posix_spawn(&pid, argv[0], &redirect, nullptr, argv.data(), environ), 0);
    posix_spawn_file_actions_destroy(&redirect);
    close(output[1]);
  }

  ~ServerProcess() {
    End(SIGKILL);
    close(output[0]);
  }

  // The last word of its first line.
  std::string Address() const {
    std::string line;
    for (char c = 0; read(output[0], &c, 1) == 1 && c != '\n';) line += c;
    return line.substr(line.rfind(' ') + 1);
  }

  // Sends the signal, if any, and returns the wait status.
  int End(int signal = 0) {
    int status = -1;
    if (pid > 0 && kill(pid, signal) == 0) waitpid(std::exchange(pid, 0), &status, 0);
    return status;
  }

 private:
  pid_t pid = 0;
  std::array<int, 2> output{};
};

const std::vector<std::string> kServe{"--listen", "127.0.0.1:0"};

TEST(ServerProgramTest, AnAnsweredActionSurvivesAKill) {
  const TempFolder data;
  HttpClient http;
  ServerProcess first(data, kServe);
  WireMember guest(http, first.Address());
  const int before = guest.Account().cash;
  ASSERT_EQ(guest.Act({"post", "postTotalReceive"}).item.resultCode, "000");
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
  const ServerProcess server(data, kServe);
  const WireMember guest(http, server.Address());
  const auto command = [&](std::vector<std::string> words) {
    return ServerProcess(data, std::move(words)).End();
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
