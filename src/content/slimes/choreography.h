// Writes a clip for the slime rig as a script that reads from top to bottom:
//
//   c.Look(Eyes::Happy).Squash(0.7f, 0.2f).Tilt({10, 0, 0}, 0.2f).Wait(0.2f).Hop(0.4f);
//
// A change begins at the present moment and takes no time of the script's, so several run together. Only
// Wait and the whole moves (Hop, Rock and the like) let the moment pass.
//
// Places about the slime are given on a stage that faces the camera: +z is towards the camera and +x is the
// side that the slime works on. Hands and worn props are placed on the body instead, where +z is ahead.
// A slime that works on the other side plays the mirror image.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "content/slimes/easel.h"
#include "content/slimes/emotes.h"
#include "content/slimes/slime_rig.h"
#include "engine/animation/clip.h"
#include "world/objects/activity_ctrl.h"

namespace pluvenna {

enum class Eyes { Open, Happy, Squeezed, Wide, Dizzy, Weary };
enum class Mouth { Smile, Laugh, Gasp, Wobbly, Frown };

class Choreography {
 public:
  // `yaw` is where the slime stands facing in the world. Props that the script uses are added to `props`,
  // whose order the clip's events go by.
  explicit Choreography(float yaw = 180, std::vector<Parts> props = {});

  // The place on the stage that lies this far ahead of the slime as it stands.
  Vec3 Ahead(float distance, float height = 0) const;

  Choreography& Wait(float seconds);
  // Holds the script until this moment of the clip.
  Choreography& Until(float moment);

  // The body. `height` is a factor, and the width follows so that the volume stays.
  Choreography& Squash(float height, float seconds, Ease ease = Ease::Smooth);
  Choreography& Tilt(Vec3 degrees, float seconds, Ease ease = Ease::Smooth);
  Choreography& Lift(float height, float seconds, Ease ease = Ease::Smooth);
  Choreography& Grow(float size, float seconds, Ease ease = Ease::Smooth);
  // Upright and unsquashed again, with a jiggle.
  Choreography& Relax(float seconds = 0.6f);
  // A yaw of 0 looks at the camera, and a positive one towards the work.
  Choreography& Face(float yaw, float seconds = 0.35f);
  Choreography& FaceWork(float seconds = 0.35f) { return Face(workYaw, seconds); }
  Choreography& Travel(Vec3 place, float seconds, Ease ease = Ease::Smooth);
  Choreography& Look(Eyes eyes, Mouth mouth = Mouth::Smile);
  // Shuts the eyes for an instant.
  Choreography& Blink();
  Choreography& Shadow(bool shown);
  Choreography& Throw(Emote emote, PARTS_PARENT from = rig::kRoot);

  // Attachment points, with whatever is on them.
  Choreography& Move(PARTS_PARENT point, const Pose& pose, float seconds = 0, Ease ease = Ease::Smooth);
  // Along an arc that rises `height` above the straight line.
  Choreography& Toss(PARTS_PARENT point, const Pose& pose, float height, float seconds);
  // Draws a hand back into the body.
  Choreography& Rest(PARTS_PARENT hand, float seconds = 0.3f);

  // Props. One that is brought grows into its pose, and one that is put away shrinks first.
  Choreography& Show(Parts prop);
  Choreography& Hide(Parts prop);
  Choreography& Bring(Parts prop, const Pose& pose);
  Choreography& PutAway(Parts prop);

  // Whole moves.
  Choreography& Hop(float height);
  Choreography& Leap(Vec3 place, float height);
  // Leans to one side and to the other, `times` times.
  Choreography& Rock(Vec3 degrees, int times, float secondsEach);
  Choreography& Breathe(int times, float secondsEach = 1.4f, float depth = 0.04f);
  // Moves a point to one pose and to the other, `times` times.
  Choreography& Waggle(PARTS_PARENT point, const Pose& first, const Pose& second, int times,
                       float secondsEach);

  Choreography& Event(const char* name, int value = 0);

  const std::vector<Parts>& Props() const { return props; }
  Clip Finish(std::string name) const;

 private:
  // One animated value. A change that begins while another is under way takes over from it.
  struct Track {
    Vec3 rest{};
    std::vector<Key<Vec3>> keys;

    Vec3 At(float time) const;
    void Change(float time, Vec3 value, float seconds, Ease ease);
  };

  struct Tracks {
    Track position, arc, turn, scale{Vec3(1)};
  };

  void Change(Track& track, Vec3 value, float seconds, Ease ease) { track.Change(now, value, seconds, ease); }
  void Arc(PARTS_PARENT point, float height, float seconds);
  float TakeOff(float height);
  Choreography& Land(float height, float flight);
  void Express(float time, Eyes shownEyes);
  int IndexOf(Parts prop);

  // From the stage or the body into the space of a bone's parent.
  Vec3 Mirrored(Vec3 place) const { return place * Vec3(side, 1, 1); }
  Vec3 MirroredTurn(Vec3 degrees) const { return degrees * Vec3(1, side, side); }
  Vec3 FromStage(Vec3 place) const { return Mirrored(Euler(0, -workYaw, 0) * place); }

  float workYaw;
  float side;
  std::vector<Parts> props;
  float now = 0;
  Eyes eyes = Eyes::Open;
  Mouth mouth = Mouth::Smile;
  std::map<PARTS_PARENT, Tracks> tracks;
  std::vector<Key<bool>> shadow;
  std::vector<Clip::Cue> cues;
};

}  // namespace pluvenna
