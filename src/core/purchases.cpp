/*
 * Carries out purchases and removals: new slimes, slime levels, background levels and rides. A
 * slime is spread over several maps under one key, so creating it starts from its record and
 * removing it has to visit each map. A background level is paid for here, and the new piece is
 * then shown and registered, and the slimes are told of the larger area.
 */
#include "core/game_manager.h"
#include "core/slime/slime_anim.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_heart_ui.h"
#include "core/slime/speak_ui.h"
#include "holders/data_manager.h"
#include "world/batching_manager.h"
#include "world/camera/camera_controller.h"
#include "world/effects/rainbow_tree_ctrl.h"
#include "world/objects/background_ctrl.h"
#include "world/objects/building_ctrl.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

constexpr float kModelStandYaw = -90;

}  // namespace

void GameManager::SlimeCreate(int index) {
  const GlobalBlanceData& global = DataManager::Instance->mGlobalBlanceData;
  const std::string key = KeyOf(index);
  SlimeData slime;
  slime.index = index;
  slime.strIndex = key;
  slime.level = 1;
  slime.buildStrIndex = KeyOf(slime.buildIndex);
  slime.parts = std::vector<bool>();
  slime.partsIndex = std::vector<int>();
  slime.heartTimer = global.heartTimer;
  slime.actionTimer = global.actionTimer;
  slime.areaMask = defaultLayer;
  // A controller is made only if the record was added, so a key that is refused gets no second
  // slime or bubbles. The record is moved from here, which is why the key is kept in a variable of
  // its own.
  if (mSlime.data.Add(key, std::move(slime))) SlimeCreateCtrl(index, key, true);
}

void GameManager::RaiseSlimeLevel(std::string_view strIndex, int levels) {
  // The daily count goes up by levels and not by purchases, so one ten-level purchase adds 10.
  AcheiveDayPlus(GetArchDayIndex(ARCH_TYPE::SLIME_LEVEL), levels);
  mSlime.data.at(strIndex).level += levels;
}

void GameManager::SlimeLevelUp(int /*index*/, std::string_view strIndex) { RaiseSlimeLevel(strIndex, 1); }
void GameManager::SlimeTenLevelUp(int /*index*/, std::string_view strIndex) { RaiseSlimeLevel(strIndex, 10); }
void GameManager::SlimeHundredLevelUp(int /*index*/, std::string_view strIndex) {
  RaiseSlimeLevel(strIndex, 100);
}

void GameManager::BackgroundLevelUp() {
  const std::vector<BackgroundData>& backgrounds = DataManager::Instance->mBackgroundData;
  const int next = mUserInfoData.backgroundlevel + 1;
  // The range test must stay first, as it guards the subscript after it. With 5 backgrounds, level
  // 4 makes next 5 and the method stops there. Having exactly the price is enough.
  if (next >= std::ssize(backgrounds) || mUserInfoData.heart < backgrounds[next].goodsCount) return;

  // The level is raised before the calls below, because BackgroundChange and BackgroundEffect both
  // read it to find the piece.
  mUserInfoData.backgroundlevel = next;
  MinusHeart(backgrounds[next].goodsCount);
  BackgroundChange();
  BackgroundEffect();
  BulidingSetting(next);
  for (const auto& [key, slime] : mSlimeCtrl) slime->AreaUpdate();
}

// The piece names its own level, because the next one may have been bought by the time it settles.
void GameManager::BackgroundEffect() {
  const int level = mUserInfoData.backgroundlevel;
  mBackgroundCtrl[level]->EffectShow([level] { BatchingManager::Instance->StaticMeshFun(level); });
}

void GameManager::BuildingBuy(int /*index*/, std::string_view strIndex) {
  mBuildingCtrl.at(strIndex)->Create();
}

// The key is taken by value, so it stays valid through the erasures below even if the caller
// passed a string held in the slime's own record.
void GameManager::RemoveSlime(std::string index) {
  PoolingManager& pools = *PoolingManager::Instance;
  if (SlimeCtrl** slime = mSlimeCtrl.Find(index)) {
    CameraController& camera = *CameraController::Instance;
    if (camera.mSlime == *slime) camera.SlimeFocusEnd();
    // The place is given up through the slime's record, so this has to happen before the record is
    // erased and the node goes back to its pool.
    GiveUpPlace((*slime)->Record());
    // The tree waits for the end of the newborn's animation, which will not come now.
    if ((*slime)->trigName == SLIMEANIM::CREATE) mRainbowTreeCtrl->Hide();
    pools.Destroy((*slime)->GetNode(), PoolingData::SLIME);
  }
  if (SpeakUi** speech = mSpeakUi.Find(index)) pools.Destroy((*speech)->GetNode(), PoolingData::SPEAK_UI);
  // The heart bubble stays registered, but has nothing left to float over.
  if (SpeakHeartUi** heart = mSpeakHeartUi.Find(index)) (*heart)->Hide();
  mSlime.data.erase(index);
  mSlimeCtrl.erase(index);
  mFsmDelay.erase(index);
  mSpeakUi.erase(index);
}

void GameManager::AnimalModelShow(int /*index*/) {
  mGargoObjParent->SetRotation(Euler(0, kModelStandYaw, 0));
  // Only the first model is shown. With no models the loop body does not run, so front() is not
  // called on an empty list.
  for (Node* model : mGargoObj) model->SetActive(model == mGargoObj.front());
  mGargoObjParent->SetActive(true);
}

void GameManager::AnimalModelHide() { mGargoObjParent->SetActive(false); }

}  // namespace pluvenna
