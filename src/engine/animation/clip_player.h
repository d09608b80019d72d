// What the two kinds of animation component share: running one clip over the nodes below their own,
// and raising its events. A player rests while its node is inactive.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "base/signal.h"
#include "engine/animation/clip.h"
#include "engine/scene/component.h"

namespace pluvenna {

class Rig;

class ClipPlayer : public Component {
 public:
  ~ClipPlayer() override;

  // Calls `handler` with the event's value whenever a clip raises `event`, for as long as `owner` lives.
  // A handler may start another clip or deactivate the player; the old clip's later events are dropped.
  void On(const std::string& event, const Tracked& owner, std::function<void(int)> handler);

  template <class Owner>
  void On(const std::string& event, Owner& owner, void (Owner::*method)(int)) {
    On(event, owner, [&owner, method](int value) { (owner.*method)(value); });
  }

  template <class Owner>
  void On(const std::string& event, Owner& owner, void (Owner::*method)()) {
    On(event, owner, [&owner, method](int) { (owner.*method)(); });
  }

  // The name of the clip that was started last, or "" when it was stopped.
  std::string_view Current() const;
  // Whether a clip is under way. One that does not loop holds its last pose once it is over.
  bool IsPlaying() const { return clip && !finished; }
  // Progress in clip lengths: it passes 1 in a looping clip and stops at 1 in any other.
  float NormalizedTime() const;

  float speed = 1;

 protected:
  // What becomes of the nodes that an earlier clip moved and the new one does not.
  enum class Leftovers { Keep, Rest };

  explicit ClipPlayer(Leftovers leftovers);

  // Poses the nodes at once; events, those at the starting time included, follow from the next Advance.
  void Begin(const Clip& next, float normalizedTime, float fadeSeconds);
  void Halt();
  void Advance(float seconds);

 private:
  // Returns false when a handler took the player off the clip.
  bool RaiseCuesUpTo(float limit);

  std::unique_ptr<Rig> rig;
  std::map<std::string, Signal<int>> events;
  const Clip* clip = nullptr;
  float time = 0;
  int laps = 0;
  std::size_t nextCue = 0;
  bool finished = false;
  // Counts starts and stops, to notice one made by an event handler.
  unsigned take = 0;
};

}  // namespace pluvenna
