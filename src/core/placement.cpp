#include <algorithm>

#include "base/enum_names.h"
#include "base/log.h"
#include "base/random.h"
#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_heart_ui.h"
#include "core/slime/speak_ui.h"
#include "data/string_data.h"
#include "engine/navigation/nav_surface.h"
#include "services/security_manager.h"
#include "shell/in_game_canvas.h"
#include "shell/main_ui.h"
#include "world/batching_manager.h"
#include "world/effects/rainbow_tree_ctrl.h"
#include "world/objects/activity_ctrl.h"
#include "world/objects/building_ctrl.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

// In front of the magic tree.
constexpr Vec3 kBirthPlace{0.271f, 0.812f, -1.161f};
constexpr float kBirthYaw = 114.459f;

constexpr float kWanderRadius = 4;
constexpr float kSnapDistance = 0.1f;
// Only one draw in thirty or forty lands that close to the ground, so the limit is generous.
constexpr int kMostDraws = 400;

template <class Bubble>
Bubble& TakeBubble(std::string_view pool, Node& parent) {
  Node& node = *PoolingManager::Instance->Instantiate(pool, 1, parent);
  return *node.Get<Bubble>();
}

SpeakUi& MakeSpeechBubble(int index, const std::string& key) {
  auto& bubble = TakeBubble<SpeakUi>(PoolingData::SPEAK_UI, *InGameCanvas::Instance->speakParent);
  bubble.slimeIndex = index;
  bubble.slimeStringIndex = key;
  bubble.Initialize(StringData::EMPTY);
  return bubble;
}

SpeakHeartUi& MakeHeartBubble(int index, const std::string& key) {
  auto& bubble = TakeBubble<SpeakHeartUi>(PoolingData::SPEAK_HEART_UI, *InGameCanvas::Instance->heartParent);
  bubble.index = index;
  bubble.strIndex = key;
  bubble.Show();
  bubble.HeartHide();
  bubble.FocusingRel();
  return bubble;
}

void Wander(SlimeCtrl& slime) {
  slime.Record().actionMove = false;
  slime.FsmClearQueue();
  slime.FsmInsertQueue(FSM::RANDOM_AND_IDLE, true);
}

// A rider lets go of its ride when the ride ends, and the ride's seats are free for the next party from then
// on. So it claims no seat, and of its way off only the payout is kept. No hearts fly, as the island is not
// on screen yet.
void LeaveFinishedRide(GameManager& game, SlimeCtrl& slime, const SlimeData& record) {
  slime.Initialize(record.index, game.RandomMapStartLocation(), record.rot);
  if (std::ranges::find(record.fsm, FSM::BD_INSERT_HEART) != record.fsm.end()) {
    game.ActionEnd(record.strIndex);
    game.PlusHeart(game.GetSlimeRewardValue(record.index, record.strIndex), false);
  }
  Wander(slime);
}

}  // namespace

void GameManager::SlimeCreateCtrl(int index, const std::string& strIndex, bool create) {
  SlimeCtrl& slime =
      *PoolingManager::Instance->Instantiate(PoolingData::SLIME, *mSlimeParent)->Get<SlimeCtrl>();
  mSlimeCtrl[strIndex] = &slime;
  mSpeakUi[strIndex] = &MakeSpeechBubble(index, strIndex);
  mSpeakHeartUi[strIndex] = &MakeHeartBubble(index, strIndex);

  if (create) {
    slime.Initialize(index, kBirthPlace, Euler(0, kBirthYaw, 0));
    slime.CreateAction();
    mRainbowTreeCtrl->Show(strIndex);
  } else {
    Restore(slime, mSlime.data.at(strIndex));
  }
  mMainUi->UiUpdate();
  BatchingManager::Instance->SlimeMeshFun(strIndex);
}

void GameManager::Restore(SlimeCtrl& slime, SlimeData& record) {
  if (IsActivityStep(record.state)) {
    ResumeActivity(slime, record);
  } else if (IsRideStep(record.state) && !record.actionMove) {
    LeaveFinishedRide(*this, slime, record);
  } else if (!IsRideStep(record.state) || !RejoinRide(slime, record)) {
    slime.Initialize(record.index, RandomMapStartLocation(), record.rot);
    Wander(slime);
  }
  if (record.heartTimer <= 0) {
    record.heartTimer = 0;
    mSpeakHeartUi.at(record.strIndex)->HeartShow();
  }
}

void GameManager::ResumeActivity(SlimeCtrl& slime, SlimeData& record) {
  const Node& spot = mActivityCtrl.at(record.actStrIndex).at(record.actStrSubIndex)->GetNode();
  // A jump cannot be taken up in the middle, so the slime is spared the rest of its way.
  slime.Initialize(record.index, record.isJump ? spot.Position() : record.pos, record.rot);
  record.fsm.push_front(record.state);
  slime.FsmActionQueue();
}

// A rider starts its script over. A seat can have two claimants, one just leaving and one on its way, so
// the later one takes another seat if there is one.
bool GameManager::RejoinRide(SlimeCtrl& slime, SlimeData& record) {
  const BuildingData& ride = mBuilding.data.at(record.buildStrIndex);
  const std::vector<BuildingOrder>& seats = mBuildingCtrl.at(record.buildStrIndex)->order;
  const bool built = SecurityManager::Instance->mSecurityData.buildComplete[ride.index];
  if (!built || FreeSeatCount(ride) <= 0) return false;

  const int claimed = record.buildingOrder;
  const bool keepsSeat = claimed >= 0 && claimed < std::ssize(seats) && !SeatIsTaken(ride, claimed);
  const int seat = keepsSeat ? claimed : FreeSeat(ride);
  slime.Initialize(record.index, seats[seat].actionData.front().obj->Position(), record.rot);
  slime.JoinRide(record.buildStrIndex, seat);
  return true;
}

void GameManager::RestoreSlimes() {
  for (const auto& [key, record] : mSlime.data) SlimeCreateCtrl(record.index, key, false);

  // If every slime is part of an incomplete party, nobody is left to complete one.
  int waiting = 0;
  for (const auto& [key, ride] : mBuilding.data) waiting += FreeSeatCount(ride) > 0 ? ride.useSlimeCount : 0;
  if (waiting < std::ssize(mSlime.data)) return;
  for (auto& [key, ride] : mBuilding.data) Vacate(ride);
  for (const auto& [key, slime] : mSlimeCtrl) Wander(*slime);
}

void GameManager::LoadSlime() const {
  for (const auto& [key, slime] : mSlime.data) {
    Log("Slime {}: level {}, {}", key, slime.level, EnumName(slime.state));
  }
}

Vec3 GameManager::RandomMapLocation() const { return RandomPointNearMarker(kWanderRadius); }
Vec3 GameManager::RandomMapStartLocation() const { return RandomPointNearMarker(0); }

Vec3 GameManager::RandomPointNearMarker(float radius) const {
  const NavMesh& mesh = *NavSurface::CurrentMesh();
  Random& random = SharedRandom();
  Vec3 marker{};
  for (int draw = 0; draw < kMostDraws; ++draw) {
    marker = random.Pick(mRandomPosition[random.Int(0, mUserInfoData.backgroundlevel + 1)]).position;
    const Vec3 candidate = marker + radius * random.InsideUnitSphere();
    if (const auto ground = mesh.SamplePosition(candidate, kSnapDistance, allBgLayer)) return *ground;
  }
  return marker;
}

}  // namespace pluvenna
