/*
 * Starts a program with posix_spawn, its two output streams going to files in a temporary folder,
 * and follows it by polling. Running reaps the child and records how it ended; RunsUntil, Wait and
 * End all learn of the end through it.
 */
#include "support/child_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <system_error>
#include <thread>

#include "base/files.h"

namespace pluvenna {
namespace {

using namespace std::chrono_literals;

// Generous, for a sanitized program on a busy machine.
constexpr auto kPatience = 240s;
constexpr auto kGlance = 2ms;
// A child killed by SIGKILL, which is 9, gives 137.
constexpr int kSignalled = 128;

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
  std::vector<std::string> variables;
  for (char** variable = environ; *variable; ++variable) variables.emplace_back(*variable);
  for (const std::string& change : changes) {
    // The added '=' keeps a change to `PATH` from also removing `PATHEXT=x`. A bare name fails the
    // test below, so it is only removed.
    const std::string prefix = change.substr(0, change.find('=')) + '=';
    std::erase_if(variables, [&](const std::string& variable) { return variable.starts_with(prefix); });
    if (change.starts_with(prefix)) variables.push_back(change);
  }
  return variables;
}

// The pointers lead into `texts`, which must stay unchanged for as long as they are used.
std::vector<char*> NullTerminated(std::vector<std::string>& texts) {
  std::vector<char*> pointers;
  for (std::string& text : texts) pointers.push_back(text.data());
  pointers.push_back(nullptr);
  return pointers;
}

}  // namespace

std::filesystem::path BuiltFile(const std::string& name) {
  return std::filesystem::read_symlink("/proc/self/exe").replace_filename(name);
}

ChildProcess::ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
                           const std::vector<std::string>& environment) {
  arguments.insert(arguments.begin(), program.string());
  std::vector<std::string> variables = ChangedEnvironment(environment);

  posix_spawn_file_actions_t redirect;
  posix_spawn_file_actions_init(&redirect);
  for (const auto& [stream, name] :
       {std::pair(STDOUT_FILENO, "output"), std::pair(STDERR_FILENO, "errors")}) {
    posix_spawn_file_actions_addopen(&redirect, stream, (streams.Path() / name).c_str(), O_WRONLY | O_CREAT,
                                     S_IRUSR | S_IWUSR);
  }
  const int error = posix_spawn(&pid, program.c_str(), &redirect, nullptr, NullTerminated(arguments).data(),
                                NullTerminated(variables).data());
  posix_spawn_file_actions_destroy(&redirect);
  // posix_spawn returns its error and leaves errno alone.
  if (error) throw std::system_error(error, std::generic_category(), "Cannot start " + program.string());
}

ChildProcess::~ChildProcess() { End(SIGKILL); }

std::string ChildProcess::Output() const { return ReadFile(streams.Path() / "output").value_or(""); }

std::string ChildProcess::Errors() const { return ReadFile(streams.Path() / "errors").value_or(""); }

// The condition is tried only while the program runs, so one that comes true as it ends still
// gives false.
bool ChildProcess::RunsUntil(const std::function<bool()>& condition) {
  const auto limit = std::chrono::steady_clock::now() + kPatience;
  while (Running() && std::chrono::steady_clock::now() < limit) {
    if (condition()) return true;
    std::this_thread::sleep_for(kGlance);
  }
  return false;
}

// Waits on a condition that never holds. If kPatience runs out first, `result` is still -1.
int ChildProcess::Wait() {
  RunsUntil([] { return false; });
  return result;
}

int ChildProcess::End(int signal) {
  // Without the check, a `pid` of 0 would signal the whole process group of the tests.
  if (Running()) kill(pid, signal);
  return Wait();
}

bool ChildProcess::Running() {
  if (int status = 0; pid && waitpid(pid, &status, WNOHANG) == pid) {
    result = WIFSIGNALED(status) ? kSignalled + WTERMSIG(status) : WEXITSTATUS(status);
    // Zero marks the child as reaped. The system may reuse its number, which must not be waited
    // for or signalled again.
    pid = 0;
  }
  return pid != 0;
}

}  // namespace pluvenna
