/*
 * Records a script as keys on the tracks of the rig's points and as cues, timed by the shared
 * moment `now`, and Finish copies them into a clip. Most calls write from `now` onwards without
 * moving it, so the order of calls and waits is the timing. Places and turns pass through the
 * mirroring helpers on their way into a track, which lets one script serve both sides. Two changes
 * to the same track may overlap; the later call cuts the earlier one short.
 */
#include "content/slimes/choreography.h"

#include <array>
#include <cmath>

#include "content/slimes/sculptor.h"
#include "core/slime/slime_anim.h"

namespace pluvenna {
namespace {

constexpr float kBlinkSeconds = 0.13f;
constexpr float kPropSeconds = 0.3f;
constexpr float kGravity = 15;
// A prop that is put away has shrunk to this when it vanishes.
constexpr float kTiny = 0.05f;

// One bit to a shape, so that the eyes and the mouth can be joined with "or" and travel in one
// integer.
constexpr int Bit(FaceShape shape) { return 1 << static_cast<int>(shape); }

// By Eyes and by Mouth.
constexpr std::array kEyeShapes{0,
                                Bit(FaceShape::Happy),
                                Bit(FaceShape::Squeezed),
                                Bit(FaceShape::Wide),
                                Bit(FaceShape::Dizzy),
                                Bit(FaceShape::Weary)};
// Looked up by the value of the enumerator, so a new one in Mouth needs its entry at the same
// place. The 0 is for Smile, which needs no shape.
constexpr std::array kMouthShapes{0, Bit(FaceShape::Laugh), Bit(FaceShape::Gasp), Bit(FaceShape::Wobbly),
                                  Bit(FaceShape::Frown)};

bool IsHand(PARTS_PARENT point) { return point == rig::kLeftHand || point == rig::kRightHand; }
// Counts on the loose points having the lowest values of the enumeration, up to kLooseC.
bool IsLoose(PARTS_PARENT point) { return point <= rig::kLooseC; }

}  // namespace

// A track without keys stays at its rest, which is 1 for a scale and 0 for the others.
Vec3 Choreography::Track::At(float time) const { return keys.empty() ? rest : Curve<Vec3>(keys).At(time); }

// If the last change is over, a key is added that holds its value until `time`; without it the new
// change would start creeping from the old key. If a change is still under way it is cut at its
// present value. For example, a change that runs from 0 s to 1 s and is interrupted at 0.4 s keeps
// the value it has there and heads for the new goal. With `seconds` at 0 the two keys share one
// time, which makes a jump.
void Choreography::Track::Change(float time, Vec3 value, float seconds, Ease ease) {
  if (keys.empty() || keys.back().time <= time) {
    keys.push_back({time, keys.empty() ? rest : keys.back().value});
  } else {
    // Read before the keys ahead are erased, as the value depends on them.
    const Vec3 present = At(time);
    std::erase_if(keys, [time](const Key<Vec3>& key) { return key.time > time; });
    keys.push_back({time, present, Ease::Out});
  }
  keys.push_back({time + seconds, value, ease});
}

// A yaw of 90 and one of 270 both give a workYaw of 90 and differ only in `side`, so they play the
// same script mirrored.
Choreography::Choreography(float yaw, std::vector<Parts> props)
    : workYaw(std::abs(yaw - 180)), side(yaw < 180 ? -1 : 1), props(std::move(props)) {
  // The clip before may have been cut off in the middle of an expression.
  Look(Eyes::Open);
}

// Not mirrored here, since Travel and Move do that when they take the place. With a workYaw of 90,
// one unit ahead is +x.
Vec3 Choreography::Ahead(float distance, float height) const {
  return Euler(0, workYaw, 0) * Vec3(0, height, distance);
}

Choreography& Choreography::Wait(float seconds) {
  now += seconds;
  return *this;
}

// A moment that has already passed gives a wait of 0, so the script does not run backwards.
Choreography& Choreography::Until(float moment) { return Wait(std::max(moment - now, 0.0f)); }

// The width is squared in the volume, hence the root: a height of 0.64 gives a width of 1.25, and
// 1.25 * 1.25 * 0.64 = 1. `height` must be above 0.
Choreography& Choreography::Squash(float height, float seconds, Ease ease) {
  const float width = 1 / std::sqrt(height);
  Change(tracks[rig::kJelly].scale, {width, height, width}, seconds, ease);
  return *this;
}

Choreography& Choreography::Tilt(Vec3 degrees, float seconds, Ease ease) {
  Change(tracks[rig::kBody].turn, MirroredTurn(degrees), seconds, ease);
  return *this;
}

Choreography& Choreography::Lift(float height, float seconds, Ease ease) {
  Change(tracks[rig::kBody].position, kUp * height, seconds, ease);
  return *this;
}

Choreography& Choreography::Grow(float size, float seconds, Ease ease) {
  Change(tracks[rig::kBody].scale, Vec3(size), seconds, ease);
  return *this;
}

Choreography& Choreography::Relax(float seconds) {
  return Squash(1, seconds, Ease::Elastic).Tilt({}, seconds / 2);
}

// The root's rest already faces the work, so only the difference is turned; Face(workYaw) comes to
// no turn at all.
Choreography& Choreography::Face(float yaw, float seconds) {
  Change(tracks[rig::kRoot].turn, MirroredTurn(kUp * (yaw - workYaw)), seconds, Ease::Smooth);
  return *this;
}

Choreography& Choreography::Travel(Vec3 place, float seconds, Ease ease) {
  Change(tracks[rig::kRoot].position, FromStage(place), seconds, ease);
  return *this;
}

// The cues of PutAway also lie ahead of `now` and are spared, or a prop that is shrinking would
// not be switched off.
Choreography& Choreography::Look(Eyes newEyes, Mouth newMouth) {
  eyes = newEyes;
  mouth = newMouth;
  // The end of a blink must not undo this.
  std::erase_if(
      cues, [this](const Clip::Cue& cue) { return cue.time > now && cue.name != slime_event::kPartsOff; });
  Express(now, eyes);
  return *this;
}

// `eyes` is left alone, so the second cue brings back whatever look is current.
Choreography& Choreography::Blink() {
  Express(now, Eyes::Happy);
  Express(now + kBlinkSeconds, eyes);
  return *this;
}

// Zeroes are sent too, because they are what clears the look before.
void Choreography::Express(float time, Eyes shownEyes) {
  const int shapes = kEyeShapes[static_cast<size_t>(shownEyes)] | kMouthShapes[static_cast<size_t>(mouth)];
  cues.push_back({time, slime_event::kShapeKeyEye, shownEyes == Eyes::Happy ? kFullExpression : 0});
  cues.push_back({time, slime_event::kShapeKeyMouth, mouth == Mouth::Laugh ? kFullExpression : 0});
  cues.push_back({time, rig::kExpressionEvent, shapes});
}

Choreography& Choreography::Shadow(bool shown) {
  if (shadow.empty()) shadow.push_back({0, true});
  shadow.push_back({now, shown});
  return *this;
}

// Packs two values into one integer: the emote is the quotient by kPartsParentCount and the point
// the remainder.
Choreography& Choreography::Throw(Emote emote, PARTS_PARENT from) {
  return Event(rig::kEmoteEvent, static_cast<int>(emote) * kPartsParentCount + static_cast<int>(from));
}

// Loose points are placed on the stage, so the yaw of the work is taken out of their place and
// turn. Other points go by the body, and a hand's track holds the offset from its resting place.
Choreography& Choreography::Move(PARTS_PARENT point, const Pose& pose, float seconds, Ease ease) {
  const bool loose = IsLoose(point);
  const Vec3 offset =
      loose ? FromStage(pose.at) : Mirrored(pose.at) - (IsHand(point) ? Anatomy::kHandRest : Vec3(0));
  Tracks& own = tracks[point];
  Change(own.position, offset, seconds, ease);
  Change(own.turn, MirroredTurn(pose.turn - kUp * (loose ? workYaw : 0)), seconds, ease);
  Change(own.scale, Vec3(pose.size), seconds, ease);
  return *this;
}

// Rise and fall have a track of their own, so they can run on top of a Move or Travel. Slowing
// down upwards and speeding up downwards looks like a throw.
void Choreography::Arc(PARTS_PARENT point, float height, float seconds) {
  Track& arc = tracks[point].arc;
  arc.Change(now, kUp * height, seconds / 2, Ease::Out);
  arc.Change(now + seconds / 2, {}, seconds / 2, Ease::In);
}

Choreography& Choreography::Toss(PARTS_PARENT point, const Pose& pose, float height, float seconds) {
  Arc(point, height, seconds);
  return Move(point, pose, seconds, Ease::Linear);
}

Choreography& Choreography::Rest(PARTS_PARENT hand, float seconds) {
  return Move(hand, {.at = Anatomy::kHandRest, .size = kTiny}, seconds);
}

// Cues carry the index, so an entry must keep its place once it is handed out; new props go to the
// end.
int Choreography::IndexOf(Parts prop) {
  for (int i = 0; i < std::ssize(props); ++i) {
    if (props[i].parts == prop.parts && props[i].partsParent == prop.partsParent) return i;
  }
  props.push_back(prop);
  return static_cast<int>(props.size()) - 1;
}

Choreography& Choreography::Show(Parts prop) { return Event(slime_event::kPartsOn, IndexOf(prop)); }

Choreography& Choreography::Hide(Parts prop) { return Event(slime_event::kPartsOff, IndexOf(prop)); }

// The first Move takes no time, so the prop is already small and in its starting place when it
// appears.
Choreography& Choreography::Bring(Parts prop, const Pose& pose) {
  const PARTS_PARENT point = prop.partsParent;
  // What a hand brings, it pulls out of the jelly.
  Move(point, {IsHand(point) ? Anatomy::kHandRest : pose.at, pose.turn, kTiny});
  return Show(prop).Move(point, pose, kPropSeconds, Ease::Back);
}

Choreography& Choreography::PutAway(Parts prop) {
  if (IsHand(prop.partsParent)) {
    Rest(prop.partsParent, kPropSeconds);
  } else {
    Change(tracks[prop.partsParent].scale, Vec3(kTiny), kPropSeconds, Ease::In);
  }
  // Written straight into the list because Event would set it at `now`, before the prop has
  // shrunk.
  cues.push_back({now + kPropSeconds, slime_event::kPartsOff, IndexOf(prop)});
  return *this;
}

// Crouches and springs; returns how long the flight lasts.
float Choreography::TakeOff(float height) {
  constexpr float kCrouch = 0.14f;
  // A fall from the top takes the root of 2h/g and the rise as long, together the root of 8h/g. A
  // height of 0.4 gives a vigour of 0.8 and a flight of 0.46 s; vigour is full from 0.6 up.
  const float vigour = Clamp01(0.4f + height), flight = std::sqrt(8 * height / kGravity);
  Squash(1 - 0.3f * vigour, kCrouch, Ease::Out).Wait(kCrouch).Squash(1 + 0.26f * vigour, 0.08f, Ease::Out);
  return flight;
}

// `flight` must be what TakeOff returned, so that the impact meets the end of the arc. The two
// waits of 0.3 and 0.7 add up to it. The last jiggle runs on after the script has moved on.
Choreography& Choreography::Land(float height, float flight) {
  constexpr float kImpact = 0.08f;
  const float vigour = Clamp01(0.4f + height);
  Wait(flight * 0.3f).Squash(1, flight * 0.3f).Wait(flight * 0.7f);
  return Squash(1 - 0.32f * vigour, kImpact, Ease::Out)
      .Wait(kImpact)
      .Squash(1, 0.6f, Ease::Elastic)
      .Wait(kImpact);
}

// TakeOff has let the crouch pass, so the arc begins as the feet leave the ground, and Land then
// waits the flight out.
Choreography& Choreography::Hop(float height) {
  const float flight = TakeOff(height);
  Arc(rig::kBody, height, flight);
  return Land(height, flight);
}

Choreography& Choreography::Leap(Vec3 place, float height) {
  const float flight = TakeOff(height);
  Arc(rig::kBody, height, flight);
  return Travel(place, flight, Ease::Linear).Land(height, flight);
}

Choreography& Choreography::Rock(Vec3 degrees, int times, float secondsEach) {
  const float half = secondsEach / 2;
  for (int i = 0; i < times; ++i) Tilt(degrees, half).Wait(half).Tilt(-degrees, half).Wait(half);
  return Tilt({}, half);
}

Choreography& Choreography::Breathe(int times, float secondsEach, float depth) {
  // Asks for the value the track will end on, not the present one, so breathing begun during a
  // squash to 0.7 swings between 0.7 and 0.74.
  const float half = secondsEach / 2, height = tracks[rig::kJelly].scale.At(kInfinity).y;
  for (int i = 0; i < times; ++i) Squash(height + depth, half).Wait(half).Squash(height, half).Wait(half);
  return *this;
}

Choreography& Choreography::Waggle(PARTS_PARENT point, const Pose& first, const Pose& second, int times,
                                   float secondsEach) {
  const float half = secondsEach / 2;
  for (int i = 0; i < times; ++i) Move(point, first, half).Wait(half).Move(point, second, half).Wait(half);
  return *this;
}

Choreography& Choreography::Event(const char* name, int value) {
  cues.push_back({now, name, value});
  return *this;
}

// `now` becomes the length of the clip. The position and the arc go in as two moves of the same
// target, which are meant to add up.
Clip Choreography::Finish(std::string name) const {
  Clip clip(std::move(name), now);
  for (const auto& [point, own] : tracks) {
    const char* target = rig::NameOf(point);
    if (!own.position.keys.empty()) clip.Move(target, own.position.keys);
    if (!own.arc.keys.empty()) clip.Move(target, own.arc.keys);
    if (!own.turn.keys.empty()) clip.Turn(target, own.turn.keys);
    if (!own.scale.keys.empty()) clip.Scale(target, own.scale.keys);
  }
  if (!shadow.empty()) clip.Show(rig::kShadowName, shadow);
  // A cue past the end is pulled back to it: a prop put away at 5 s in a clip that ends there is
  // switched off at 5 s, not 5.3. The cues are passed on as written, not sorted by time.
  for (const Clip::Cue& cue : cues) clip.Event(std::min(cue.time, now), cue.name, cue.value);
  return clip;
}

}  // namespace pluvenna
