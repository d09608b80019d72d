// One slime in the scene. It comes from the pool, and its node's parent is GameManager's slime parent
// except while it sits on a ride.
//
// The slime works through the queue of states in its saved record, one step at a time. A step either leads
// straight to the next or waits: for an arrival, the end of a glide, the slime's timer, an animation event
// or the other riders. Members are grouped by topic; each topic names the file that defines it.
#pragma once

#include <array>
#include <functional>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/math.h"
#include "data/slime_enums.h"
#include "engine/scene/component.h"
#include "world/camera/tap_detector.h"

namespace pluvenna {

class ActivityCtrl;
class Animator;
class NavAgent;
class Renderer;
class SlimeSetting;
class SphereCollider;
struct BuildingActionData;
struct BuildingOrder;
struct SlimeData;

class SlimeCtrl : public Component {
 public:
  // What the prefab provides.

  // Builds the skin of a kind below this node. Only the skin in use is ever built.
  std::function<SlimeSetting&(int kind)> buildSkin;
  int skinCount = 0;
  // One hidden prop for each PARTS kind, and the node that they rest under.
  std::array<Node*, kPartsCount> parts{};
  Node* partsParent = nullptr;
  NavAgent* agent = nullptr;
  // What select mode changes. Putting a skin on points them at its body and its touch collider.
  Renderer* render = nullptr;
  SphereCollider* inputCollider = nullptr;

  // Set-up, looks and props: core/slime/slime_ctrl.cpp.

  // The kind, and the same number as a key.
  int mIndex = 0;
  std::string mStrIndex;
  // The skin in use and its parts. An intro slime keeps only the parts.
  SlimeSetting* setting = nullptr;
  Animator* anim = nullptr;
  std::vector<Node*> bakeObj;
  std::string walkType;
  // The trigger or state that was played last.
  std::string trigName;

  // For the island, where the kind's record must exist. A kind without a skin wears the first one. The
  // slime stands still, with any saved jump forgotten.
  void Initialize(int index, Vec3 pos, Quat rot);
  // For the intro: a slime with no record, no navigation and no touch.
  void IntroInitialize(int index);
  // Forgets a pending press.
  void Initialize() { touch.Cancel(); }
  // Takes the record's placement and puts no skin on.
  void Load(int index);

  SlimeData& Record() const;
  // The node that bubbles and the camera follow.
  Node& Bone() const;

  // Lets the slime walk on every piece of the island that is open now.
  void AreaUpdate();
  void PlayAnimation(std::string_view animName);

  // A newborn waits unseen, is revealed by the tree, and walks off when its animation ends.
  void CreateAction();
  void CreateAnim();
  void CreateEnd();

  void ShapeKeyEye(float value);
  void ShapeKeyMouth(float value);
  void SelectMode();
  void SelectModeEnd();

  // The queue of states: core/slime/slime_states.cpp.

  // The state that the last step looked at, and the movement that it left.
  FSM peekState{};
  MOVE targetMov = MOVE::STOP;

  // With `action`, also takes a step.
  void FsmInsertQueue(FSM fsm, bool action);
  // Also cancels the slime's timer.
  void FsmClearQueue();
  // Undoes what the state being left has switched off.
  void FsmActionExit(FSM state);
  // Takes one step. A state with no action stays at the head of the queue.
  void FsmActionQueue();

  // Strikes the skill's pose after a random delay, and holds it until the skill ends.
  void SkillEffectWait(SKILL_TYPE type);
  void SkillEffectWaitEnd(SKILL_TYPE type);
  // Stops a wandering slime and turns it to the camera; any other is left alone.
  void Select();
  void Deselect();
  // Parks the slime until its queue is rewritten.
  void BuildingOut();

  // Rides: core/slime/slime_ride_steps.cpp.

  // Reserves the ride's first free seat, of which there must be one, and starts on its script.
  void MoveBuilding(const std::string& buildingIndex);
  void JoinRide(const std::string& buildingIndex, int seat);

  // Activities: core/slime/slime_activity_steps.cpp.

  void MoveActivity(const std::string& index, const std::string& subIndex);
  // Shows or hides a prop, given by its place in the spot's list.
  void PartsOnOff(int arrayIndex, bool active);
  void ActivityAnimationEnd() { FsmActionQueue(); }

  // Walking, jumping and gliding: core/slime/slime_movement.cpp.

  Vec3 destination{};
  float jumpSpeed = 2;
  float jumpHeight = 0.6f;

  void Run();
  bool IsJumping() const { return jump.has_value(); }
  // Starts a glide to `destination` that lasts its squared length over `speed`. The first form turns to the
  // yaw of `rot` on the way; the second faces the destination at once.
  void ForceInit(float speed, Vec3 rot);
  void ForceInit(float speed);
  void ForceRun();
  void SlimeToLookat() {}

  // A little above a random corner of the navigation mesh.
  Vec3 GetRandomLocation() const;
  // A random point of the slime's areas nearby, or the origin when the draw finds none.
  Vec3 RandomNavmeshLocation(float radius) const;
  static Routine FrameNextAction(std::function<void()> callback);

  // Touch and focus: core/slime/slime_touch.cpp.

  // A press on the slime itself, which the interface and the tap guard can hold off.
  void MouseDown();
  // A press focuses the slime unless it turns into a drag. On the focused slime it is a heart tap.
  void ClickDown();
  void MouseDrag() { touch.Drag(); }
  void ClickUp() { touch.Release(); }
  void MouseUp() { ClickUp(); }
  // Focuses the camera on the slime.
  void TouchDown();
  void MoveModeEnd();
  // A selected slime reacts to a heart tap.
  void SlimeSelectTouch();
  // The slime's own node has nothing to touch; presses reach it through its skin's SlimeInputCtrl.
  void OnPointerClick() {}
  void OnPointerDown() {}
  void OnPointerEnter() {}
  void OnPointerUp() {}

  // Photo moments: core/slime/slime_photo_moments.cpp.

  // Show the camera button if the photo book lacks a picture of what the slime is doing.
  void PhotoModeActivity();
  void PhotoModeRides();
  void CollectionWait();
  void CollectionStart();
  void CollectionEnd();

 private:
  struct Jump {
    Vec3 jumpStartPos;
    Vec3 endPos;
    float jumpTotalTime;
    float jumpDeltaTime = 0;
  };

  struct Glide {
    Vec3 forceStartPos{};
    float forceTotalTime = 0;
    float forceTime = 0;
  };

  void FixedUpdate() override;
  void Update() override;

  // Null for a slime that is not on the island.
  SlimeData* FindRecord() const;
  void SetKind(int index);
  void WearSkin(int kind);
  void ShedSkin();
  void Place(Vec3 pos, Quat rot);
  void PlayState(std::string_view state, float normalizedTime = 0);
  Node& Prop(PARTS kind) const { return *parts[static_cast<std::size_t>(kind)]; }
  void AttachProp(PARTS kind, Node& holder, bool shown) const;

  // Each of the three performs a state that has been taken off the queue, and says whether the next step
  // follows at once.
  bool PerformLifeStep(FSM state);
  bool PerformRideStep(FSM state);
  bool PerformActivityStep(FSM state);
  void ReplaceQueue(std::initializer_list<FSM> states);
  void SwitchTo(FSM state);
  void WalkTo(Vec3 point);
  void Stand(std::string_view animation);
  void HoldYaw(float yaw);
  void StepAfter(float seconds);
  void FinishErrand();

  const BuildingOrder& Seat() const;
  void PrepareGlide(const BuildingActionData& step, std::string_view animation);
  void TakeSeat(const BuildingActionData& step, std::string_view animation);
  void LeaveSeat();

  const ActivityCtrl& Spot() const;
  void SetOffToSpot();
  void BeginWork();
  void EndWork();

  void Walk();
  void StartJump(Vec3 endPos);
  void ContinueJump();
  void DropJump();
  void TurnTowards(Vec3 point, float fraction);
  void TurnTo(Quat rotation, float fraction);
  void StartGlide(float speed);

  bool IsFocused() const;

  void OfferPhotoOnEntry();
  void OfferActivityPhoto() const;
  void WithdrawPhoto();

  std::optional<Jump> jump;
  Glide glide;
  // Of the last turning glide.
  std::optional<Quat> targetRot;

  TapDetector touch{*this, [this] { TouchDown(); }};
};

}  // namespace pluvenna
