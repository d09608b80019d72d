/*
 * Plays the title sequence and later swaps the intro for the island. Awake sets the scene up, and
 * Start launches IntroAction, which reveals the start button and then keeps the slimes jumping.
 * Once a sign-in or the offline path calls EnterIsland, a second routine fetches pictures, loads
 * the island and has the loading canvas cover the change before CoverShowEnd starts the game. A
 * push token that arrives meanwhile is kept for the member request.
 */
#include "services/intro_manager.h"

#include <numeric>

#include "base/log.h"
#include "base/random.h"
#include "base/version.h"
#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "data/shuffle.h"
#include "data/string_data.h"
#include "engine/animation/animation.h"
#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/platform.h"
#include "services/loading_canvas.h"
#include "services/security_manager.h"
#include "shell/fade_behaviour.h"
#include "shell/vell_text.h"
#include "world/photo/picture_fetch.h"

namespace pluvenna {
namespace {

constexpr int kFrameRate = 60;

constexpr float kSecondsBeforeLogo = 1;
constexpr float kSecondsOfLogo = 3.5f;
constexpr float kBottomTitleFadeSeconds = 0.7f;
constexpr float kShortestJumpPause = 0.5f;
constexpr float kLongestJumpPause = 2.5f;

constexpr float kSecondsBeforeLoading = 0.5f;
// The pictures fill the first half of the bar, if the photo book is complete.
constexpr float kPicturesShare = 0.5f;
// The bar's gain per picture. With 10 kinds of 5 slots, say, it would be 0.5 / 50 = 0.01, so a
// full book ends exactly at kPicturesShare.
constexpr float kPictureStep = kPicturesShare / (kSlimeKindCount * kPhotoSlotCount);

}  // namespace

void IntroManager::Awake() {
  BecomeInstance();
  // ChangeAsyncSceneLoading runs on this component and still has its callback to call after the
  // island's scene has loaded.
  introObj->KeepAcrossScenes();
  Engine::Instance->targetFrameRate = kFrameRate;
  Engine::Instance->runInBackground = true;

  logAnim->GetNode().SetActive(false);
  logAnim->speed = kLogoSpeed;
  DressSlimes();
  if (Platform::Instance->settings.GetInt(GameManager::kMusicOffSetting) == 0) bgm->Play();
  bottomTitleObj->SetActive(false);
  bottomTitle->alpha = 0;
}

// Gives each slime a different skin by shuffling the numbers 0 to skinCount - 1 and dealing them
// out in order. The first slime's count stands for all, so there must be at least one slime and no
// more slimes than skins.
void IntroManager::DressSlimes() {
  std::vector<int> kinds(slimeCtrl.front()->skinCount);
  std::iota(kinds.begin(), kinds.end(), 0);
  SlimeUtility::ShuffleArray(kinds);
  for (std::size_t i = 0; i < slimeCtrl.size(); ++i) slimeCtrl[i]->IntroInitialize(kinds[i]);
}

void IntroManager::OnEnable() {
  PushService& push = Platform::Instance->push;
  push.tokenReceived.Subscribe(*this, &IntroManager::OnTokenReceived);
  push.messageReceived.Subscribe(*this, &IntroManager::OnMessageReceived);
}

void IntroManager::OnDisable() {
  PushService& push = Platform::Instance->push;
  push.tokenReceived.Unsubscribe(*this);
  push.messageReceived.Unsubscribe(*this);
}

void IntroManager::OnTokenReceived(const std::string& token) {
  Log("Received Registration Token: {}", kWithheld);
  pushToken = token;
}

void IntroManager::OnMessageReceived(const PushMessage& message) {
  if (message.hasNotification) Log("Received a push message with a notification");
}

void IntroManager::Start() {
  StartRoutine(IntroAction());
  LoadingCanvas::Instance->barText->SetText(StringData::INTRO_TITLE);
  SignInService& signIn = Platform::Instance->signIn;
  signIn.Activate();
  signIn.CheckDependencies([](bool available) {
    if (!available) LogError("The cloud back-end lacks something that it depends on.");
  });
  versionText->SetText(VersionCaption());
  subTitle->SetText(StringData::INTRO_SUB_TITLE);
}

Routine IntroManager::IntroAction() {
  co_await Seconds(kSecondsBeforeLogo);
  logAnim->GetNode().SetActive(true);
  logAnim->Play(kLogoClip);
  co_await Seconds(kSecondsOfLogo);

  startButtonObj->SetActive(true);
  LoadingCanvas::Instance->barText->SetText(StringData::INTRO_TOUCH_START);
  bottomTitleObj->SetActive(true);
  co_await FadeAlpha(*bottomTitle, 0, 1, kBottomTitleFadeSeconds);

  // Takes the slimes in turn, 0, 1, 2, 0 and so on for three, without an end of its own. The index
  // serves both lists, so logIconAnim needs an entry for each slime.
  for (std::size_t next = 0;; next = (next + 1) % slimeCtrl.size()) {
    slimeCtrl[next]->anim->Play(kJumpState);
    logIconAnim[next]->Play(kLogoJumpClip);
    co_await Seconds(SharedRandom().Float(kShortestJumpPause, kLongestJumpPause));
  }
}

void IntroManager::EnterIsland() {
  StartRoutine(ChangeAsyncSceneLoading([] {
    LoadingCanvas::Instance->BarHide();
    LoadingCanvas::Instance->CoverShow(CoverShowEnd);
  }));
}

Routine IntroManager::ChangeAsyncSceneLoading(Step callback) {
  LoadingCanvas& canvas = *LoadingCanvas::Instance;
  co_await Seconds(kSecondsBeforeLoading);
  canvas.BarShow();
  canvas.bar->SetFillAmount(0);
  // NotInternetLogin clears this flag, so an offline start skips the downloads.
  if (SecurityManager::Instance->mGameInfoData.serverCheck) {
    Routine pictures = FetchPictures([&canvas](int count) { canvas.StepProgress(count * kPictureStep); }, {});
    co_await pictures;
  }
  // Brings the bar to the half even if pictures were skipped or fewer than a full book were
  // counted.
  canvas.SetProgress(kPicturesShare);
  co_await canvas.LoadIsland();
  callback();
}

// Uses GameManager::Instance, so it must come after LoadIsland. Being static, it needs no member
// of the intro.
void IntroManager::CoverShowEnd() {
  GameManager::Instance->GameStarted();
  LoadingCanvas::Instance->barText->SetText("");
}

}  // namespace pluvenna
