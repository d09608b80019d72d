// The real `pluvenna`, in a small window on no display, with tests/finger.cpp to press its start button.
#pragma once

#include "base/files.h"
#include "support/child_process.h"

namespace pluvenna {

class RealGame : public ChildProcess {
 public:
  struct Launch {
    std::vector<std::string> arguments;
    std::vector<std::string> environment;
    std::filesystem::path program = BuiltFile("pluvenna");
  };

  RealGame(const std::filesystem::path& dataFolder, const Launch& launch)
      : ChildProcess(launch.program,
                     Joined({"--data-dir", dataFolder.string(), "--size", "180x320"}, launch.arguments),
                     Joined(Surroundings(), launch.environment)),
        log(dataFolder / "pluvenna.log") {}

  // By the game's own count of time.
  double SecondsLived() const {
    std::string lines = Output();
    lines.erase(std::min(lines.rfind('\n'), lines.size()));
    return std::atof(lines.substr(lines.rfind('\n') + 1).c_str());
  }

  // Needs the log of earlier runs to have been removed.
  bool OnTheIsland() const { return ReadFile(log).value_or("").find("Initialze clear") != std::string::npos; }

 private:
  static std::vector<std::string> Surroundings() {
    return {"SDL_VIDEODRIVER=offscreen", "ALSOFT_DRIVERS=null",
            "DBUS_SESSION_BUS_ADDRESS=disabled:", "LD_PRELOAD=" + BuiltFile("libfinger.so").string(),
            // The sanitizer would insist on being the first library loaded.
            "ASAN_OPTIONS=verify_asan_link_order=0"};
  }

  static std::vector<std::string> Joined(std::vector<std::string> first,
                                         const std::vector<std::string>& rest) {
    first.insert(first.end(), rest.begin(), rest.end());
    return first;
  }

  std::filesystem::path log;
};

}  // namespace pluvenna
