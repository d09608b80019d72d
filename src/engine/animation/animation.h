// The named-clip player: holds its own clips and plays one at a time, with no blending. Nodes stay
// where the last clip left them.
#pragma once

#include <deque>
#include <string>
#include <string_view>

#include "engine/animation/clip_player.h"

namespace pluvenna {

class Animation : public ClipPlayer {
 public:
  Animation() : ClipPlayer(Leftovers::Keep) {}

  // Adds an empty clip and returns it for its tracks to be written, before it is first played.
  Clip& Add(std::string name, float length);
  Clip& Add(Clip clip);
  const Clip* Find(std::string_view name) const;

  // Starts the clip from its beginning, even if it is playing. An unknown name is logged.
  void Play(std::string_view name);
  void Stop() { Halt(); }

  // The clip that starts whenever the node is activated, if any. Deactivation stops any clip.
  std::string autoPlay;

 protected:
  void OnEnable() override;
  void OnDisable() override { Halt(); }
  void Animate() override;

 private:
  std::deque<Clip> clips;
};

}  // namespace pluvenna
