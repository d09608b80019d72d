/*
 * Turns taps into heart points and a full gauge into the slime's reward. Click sends the first tap
 * to the slime's TouchDown, which takes the focus and calls back to show the name; further taps
 * reach ClickAction, which either fills the gauge or pays out. The points and the timer live in
 * the slime's record, so `strIndex` must name an existing slime before anything here is used.
 * Paying out starts the timer, which blocks taps until it has run down.
 */
#include "core/slime/speak_heart_ui.h"

#include <array>
#include <utility>

#include "base/random.h"
#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_ui.h"
#include "data/string_data.h"
#include "engine/ui/image.h"
#include "holders/data_manager.h"
#include "shell/vell_text.h"
#include "world/audio_manager.h"
#include "world/camera/camera_controller.h"
#include "world/effects/effect_manager.h"

namespace pluvenna {
namespace {

constexpr int kFullGauge = 100;
constexpr std::array kVoices{AUDIO_STATE::SLIME_SPEAK_001, AUDIO_STATE::SLIME_SPEAK_002,
                             AUDIO_STATE::SLIME_SPEAK_003};

// What a slime may say about what it is doing; null when it has nothing to tell.
const StringData::Lines* LinesFor(const SlimeData& slime) {
  // The order matters: BD_ENTRY_POINT is itself a ride step, so the general test would give a
  // slime on its way the lines of one already riding.
  const FSM state = slime.state;
  if (state == FSM::AC_ENTRY_POINT) return &StringData::ACTIVITY_ENTRY.at(slime.actIndex);
  if (IsActivityStep(state)) return &StringData::ACTIVITY_USING.at(slime.actIndex);
  if (state == FSM::BD_ENTRY_POINT) return &StringData::RIDES_ENTRY.at(slime.buildIndex);
  if (IsRideStep(state)) return &StringData::RIDES_USING.at(slime.buildIndex);
  if (state == FSM::RAIN_SKILL_WAIT) return &StringData::SKILL_USING1;
  if (state == FSM::SHOOT_SKILL_WAIT) return &StringData::SKILL_USING2;
  if (state == FSM::WIND_SKILL_WAIT) return &StringData::SKILL_USING3;
  return nullptr;
}

}  // namespace

SlimeCtrl& SpeakHeartUi::Slime() const { return *GameManager::Instance->mSlimeCtrl.at(strIndex); }

void SpeakHeartUi::HeartShow() {
  ShowGauge(GameManager::Instance->mSlime.data.at(strIndex));
  heartObj->SetActive(true);
  heartButton->SetActive(true);
}

void SpeakHeartUi::HeartHide() {
  heartObj->SetActive(false);
  heartButton->SetActive(false);
}

void SpeakHeartUi::ShowGauge(const SlimeData& record) {
  // The division is done in float, so 40 points fill 0.4 of the heart; whole numbers would give 0
  // up to 99.
  heartIcon->SetFillAmount(static_cast<float>(record.heart) / kFullGauge);
}

void SpeakHeartUi::Focusing() {
  slimetitle->SetText(DataManager::Instance->mSlimeData[index].koName);
  slimetitle->GetNode().SetActive(true);
}

void SpeakHeartUi::FocusingRel() {
  // Lets the slime speak again the next time it is in focus.
  firstClickCheck = false;
  slimetitle->GetNode().SetActive(false);
}

void SpeakHeartUi::ClickDown() { Slime().ClickDown(); }
void SpeakHeartUi::ClickUp() { Slime().ClickUp(); }

void SpeakHeartUi::Click() {
  const GameManager& game = *GameManager::Instance;
  // Taps are ignored during the pause after a payout, in photo mode and while the heart timer
  // runs.
  if (game.slimeTouchDelay > 0 || game.InPhotoMode() || Slime().Record().heartTimer > 0) return;
  if (CameraController::Instance->mSlime == &Slime()) return ClickAction();
  if (game.ShowingUi()) return;
  // Moves the bubble to the end of its siblings, so it is drawn over the others.
  GetNode().SetAsLastSibling();
  Slime().TouchDown();
}

void SpeakHeartUi::ClickAction() {
  SlimeData& record = Slime().Record();
  EffectManager::Instance->HeartTouchEffectShow(GetNode().LocalPosition(), 1);
  // Tested before points are added, so the tap that fills the gauge does not pay; the next one
  // does. With 30 points a tap the gauge goes 30, 60, 90, 120, and the fifth tap pays.
  if (record.heart >= kFullGauge) return PayOut(record);
  Fill(record);
}

void SpeakHeartUi::Fill(SlimeData& record) {
  AudioManager::Instance->OneShotAudio(AUDIO_STATE::SLIMETOUCH, 1);
  record.heart += DataManager::Instance->mGlobalBlanceData.heartPlusValue;
  ShowGauge(record);
  // Select runs the state change at once, so a wandering slime is already in SELECT when
  // SlimeSelectTouch looks, and the same tap plays its touch animation.
  Slime().Select();
  Slime().SlimeSelectTouch();
  // A slime that the tap has stopped answers with its body instead.
  if (record.state != FSM::SELECT && !std::exchange(firstClickCheck, true)) Speak(record);
  Focusing();
}

void SpeakHeartUi::Speak(const SlimeData& record) const {
  AudioManager::Instance->OneShotAudio(SharedRandom().Pick(kVoices), 1);
  if (const StringData::Lines* lines = LinesFor(record)) {
    GameManager::Instance->mSpeakUi.at(strIndex)->Show(SharedRandom().Pick(*lines), SpeakUi::kLineSeconds);
  }
}

// The counter catches up when the flying hearts reach it.
void SpeakHeartUi::PayReward() const {
  GameManager& game = *GameManager::Instance;
  const Cost reward = game.GetSlimeRewardValue(index, strIndex);
  game.PlusHeart(reward, false);
  EffectManager::Instance->HeartEffectShow(GetNode().LocalPosition(), reward.text());
}

void SpeakHeartUi::PayOut(SlimeData& record) {
  PlayUiButtonSound();
  // Click refuses taps on every slime while this is above zero, so hurried tapping does not go on
  // to focus another.
  GameManager::Instance->slimeTouchDelay = GameManager::kTouchPause;
  Slime().SlimeSelectTouch();
  PayReward();

  record.heart = 0;
  // A running timer makes both Click and the slime's own ClickDown ignore heart taps, so the
  // emptied gauge cannot be filled early.
  record.heartTimer = DataManager::Instance->mGlobalBlanceData.heartTimer;
  HeartHide();
  FocusingRel();

  CameraController& camera = *CameraController::Instance;
  if (!camera.mSlime) return;
  camera.SlimeFocusEnd();
  camera.SlimeFocusOut();
}

}  // namespace pluvenna
