#include "app/command_line.h"
#include "core/scenes.h"

int main(int argc, char** argv) {
  using namespace pluvenna;
  return DesktopMain(argc, argv, "Pluvenna, an island of slimes.",
                     [](Game& game) { game.engine.LoadScene(kIntroScene); });
}
