#include "app/command_line.h"
#include "devtools/test_scenes.h"

int main(int argc, char** argv) {
  using namespace pluvenna;
  return DesktopMain(
      argc, argv, "Pluvenna's test scenes. The storage test needs --server with a server started with --dev.",
      [](Game& game) { OpenTestScenes(game.engine); });
}
