// A run of one of the project's programs, which is killed if it outlives this object.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace pluvenna {

// A file of the build folder, in which the test programs lie too.
std::filesystem::path BuiltFile(const std::string& name);

class ChildProcess {
 public:
  // Each of `environment` is "NAME=value", or a bare name to take that variable away.
  ChildProcess(const std::filesystem::path& program, std::vector<std::string> arguments,
               const std::vector<std::string>& environment = {});
  ~ChildProcess();

  // What it has written so far.
  std::string Output() const;
  std::string Errors() const;

  // Whether the condition came true while the program ran. A hung program is given up on in the end.
  bool RunsUntil(const std::function<bool()>& condition);

  // Each returns how the program ended, as a shell would: its exit code, or 128 plus the fatal signal.
  int Wait();
  int End(int signal);

 private:
  bool Running();

  TempFolder streams;
  pid_t pid = 0;
  int result = -1;
};

}  // namespace pluvenna
