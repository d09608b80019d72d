// Runs a ride's animator through its cycles and then releases the riders.
//
// A ride either repeats its "Play" clip, which ends in PlayEnd, or goes from "Play" to a repeated "Playing",
// which ends in PlayingEnd, and stops with "End", which ends in End.
#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/node.h"

namespace pluvenna {

class Animator;
class BuildingCtrl;

namespace BUILDINGANIM {
inline constexpr std::string_view IDLE = "Idle";
inline constexpr std::string_view PLAY = "Play";
inline constexpr std::string_view PLAYING = "Playing";
inline constexpr std::string_view END = "End";
}  // namespace BUILDINGANIM

class RidesCtrl : public Component {
 public:
  BuildingCtrl* building = nullptr;
  Animator* anim = nullptr;
  // The nodes whose meshes BatchingManager merges.
  std::vector<Node*> bakeMeshObj;
  // Cycles after the first.
  int playCount = 0;

  void Play();

  // Events of the ride's clips.
  void PlayEnd();
  void PlayingEnd();
  void End();

 private:
  bool Repeat(std::string_view state);

  int nowCount = 0;
};

}  // namespace pluvenna
