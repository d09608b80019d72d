#include "shell/tutorial_ui.h"

#include <utility>

#include "core/game_manager.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_list.h"
#include "holders/data_manager.h"
#include "screens/menu/price.h"
#include "screens/menu/skill_button_list.h"
#include "screens/menu/skill_level_list.h"
#include "screens/menu/skill_ui.h"
#include "screens/menu/slime_level_list.h"
#include "screens/menu/slime_level_ui.h"
#include "services/security_manager.h"
#include "services/server_loading_ui.h"
#include "shell/main_ui.h"
#include "shell/vell_text.h"

namespace pluvenna {
namespace {

using enum TUTORIAL_TYPE;

constexpr float kPauseBetweenSteps = 0.3f;
constexpr float kHatchingSeconds = 20;
constexpr int kSkillsPartStep = 7;
constexpr int kLearnSkillStep = 10;
constexpr int kUseSkillStep = 11;
constexpr int kClosingStep = 12;

Button* More(const TutorialUi& ui) { return ui.moreButton; }
Button* SlimeTab(const TutorialUi& ui) { return ui.slimeButton; }
Button* SkillTab(const TutorialUi& ui) { return ui.skillButton; }

Button* CreateSlime(const TutorialUi&) {
  return GameManager::Instance->mSlimeLevelUi->mOrderList.front()->buttonObj;
}

SkillLevelList& SkillRow() { return *GameManager::Instance->mSkillUi->mOrderList.front(); }

Button* LearnSkill(const TutorialUi&) { return SkillRow().buttonObj; }
Button* UseSkill(const TutorialUi&) { return GameManager::Instance->mSkillUi->mSkillList.front()->buttonObj; }

bool SkillIsLearned() { return SecurityManager::Instance->mSecurityData.skillLevel.front() > 0; }

Price SkillPrice() {
  return Price::Of(DataManager::Instance->mSkillBalanceData.front(),
                   SecurityManager::Instance->mSecurityData.skillLevel.front());
}

}  // namespace

const TutorialUi::TutorialData TutorialUi::data[maxStep] = {
    {TALKING, "안녕안녕! 반가워요!"},
    {TALKING, "슬라임을 만드는 법부터 알려드릴게요! 따라해보세요!"},
    {POINT, {}, More},
    {POINT, {}, SlimeTab},
    {POINT, {}, CreateSlime},
    {TALKING, "슬라임이 나올때까지 기다려 볼까요??", nullptr, kHatchingSeconds},
    {TALKING, "슬라임은 나무에서 태어나네요!! 이제 알겠죠?"},
    {TALKING, "다음은 스킬에 대해 알아볼게요!!"},
    {POINT, {}, More},
    {POINT, {}, SkillTab},
    {POINT, {}, LearnSkill},
    {POINT, {}, UseSkill},
    {TALKING, "스킬은 많은양의 하트를 획득 할 수 있으니 쿨타임이 될때마다 사용해 주세요!"},
    {TALKING, "놀이기구는 슬라임들이 이용하면 하트를 바로 획득 할 수 있어요!!"},
    {TALKING, "놀이기구는 스스로 만들어 보도록 해요! 그럼 안녕!!"},
};

void TutorialUi::Awake() {
  for (Node* part : {talking, talkingTouch, circlePoint}) part->SetActive(false);
}

void TutorialUi::Show() { GetNode().SetActive(true); }
void TutorialUi::Hide() { GetNode().SetActive(false); }

void TutorialUi::Tutorial() {
  talkingTouchPoss = false;
  if (!routine.Running()) routine = StartRoutine(OpenStep());
}

// The skill may have been learned and not used: the skills part passes over its purchase by itself.
void TutorialUi::SkipDoneParts() {
  const GameManager& game = *GameManager::Instance;
  if (game.mUserInfoData.skillCount > 0) {
    step = kClosingStep;
  } else if (!game.mSlime.data.empty()) {
    step = kSkillsPartStep;
  }
}

bool TutorialUi::ReachedTheSkill() const { return step >= kLearnSkillStep; }

Routine TutorialUi::OpenStep() {
  cover->SetActive(true);
  co_await Seconds(kPauseBetweenSteps);
  // A sliding menu ignores presses, and the tutorial would go on without them.
  while (GameManager::Instance->mMainUi->action) co_await NextFrame();
  if (step == kUseSkillStep) co_await AwaitSkillPurchase();
  cover->SetActive(false);

  AddData();
  talking->SetActive(nowType == TALKING);
  talkingTouch->SetActive(false);
  circlePoint->SetActive(nowType == POINT);
}

// There is no skill to use until the server has answered. If it says no, the player buys again.
Routine TutorialUi::AwaitSkillPurchase() {
  if (SkillRow().Buying()) {
    ServerLoadingUi& overlay = *GameManager::Instance->mServerLoadingUi;
    overlay.Show();
    while (SkillRow().Buying()) co_await NextFrame();
    overlay.Hide(0);
  }
  if (!SkillIsLearned()) step = kLearnSkillStep;
}

// A server that has made the purchase would refuse it again for ever. Any reply brings the account as it is,
// and settles the hearts held for the purchase; while none does, the island asks for it now and then
// (GameManager::KeepAskingForAccount), for the held hearts leave the tutorial's one button off. One that can
// be neither made nor settled is passed over.
void TutorialUi::SettleSkillPurchase() {
  if (SkillIsLearned()) return GoToStep(kUseSkillStep);
  if (GameManager::Instance->HoldsHearts() || SkillRow().Buying() || SkillPrice().Affordable()) return;
  // Its rain will not come, and the one that the player learns later cools down in full.
  GameManager::Instance->mTutorialSkill = false;
  GoToStep(kClosingStep);
}

void TutorialUi::AddData() {
  const TutorialData& entry = data[step];
  nowType = entry.type;
  if (nowType == TALKING) {
    talkingText->SetText(entry.speak);
    talkingTimer = entry.talkingTimerValue;
  } else {
    nowButton = entry.pointObj(*this);
    nowButton->clicked.Subscribe(*this, &TutorialUi::PointClick);
    PointAt(*nowButton);
  }
}

void TutorialUi::Update() {
  if (talkingTimer > 0) {
    talkingTimer -= Time::Delta();
    talkingTouchPoss = talkingTimer <= 0;
    talkingTouch->SetActive(talkingTouchPoss);
  }
  if (!nowButton) return;
  PointAt(retryButton->ActiveAndEnabled() ? *retryButton : *nowButton);
  if (step == kLearnSkillStep) SettleSkillPurchase();
}

void TutorialUi::PointAt(const Button& button) {
  RectTransform& target = RectTransform::Of(button.GetNode());
  if (ScrollList* list = button.GetNode().GetInParents<ScrollList>()) list->Reveal(target);
  circlePointRect->SetCanvasPosition(target.CanvasBounds().Center());
  blocker->opening = &target;
}

void TutorialUi::TalkingClick() {
  if (talkingTouchPoss) GoToStep(step + 1);
}

void TutorialUi::PointClick() { GoToStep(step + 1); }

void TutorialUi::GoToStep(int next) {
  if (nowButton) std::exchange(nowButton, nullptr)->clicked.Unsubscribe(*this);
  blocker->opening = nullptr;
  circlePoint->SetActive(false);
  step = next;
  if (step < maxStep) return Tutorial();
  GameManager::Instance->TutorialEnd();
  Hide();
}

}  // namespace pluvenna
