#include <algorithm>
#include <utility>

#include "base/log.h"
#include "base/text_format.h"
#include "core/game_manager.h"
#include "holders/data_manager.h"
#include "holders/image_manager.h"
#include "holders/save_extension.h"
#include "holders/save_manager.h"
#include "platform/platform.h"
#include "screens/rewards/attendance_pop.h"
#include "services/iap_manager.h"
#include "services/intro_manager.h"
#include "services/loading_canvas.h"
#include "services/restart_canvas.h"
#include "services/restart_manager.h"
#include "services/security_manager.h"
#include "shell/badge_manager.h"
#include "shell/main_ui.h"
#include "shell/tutorial_ui.h"
#include "world/audio_manager.h"
#include "world/batching_manager.h"
#include "world/effects/effect_manager.h"
#include "world/offers/paper_items.h"
#include "world/pooling_manager.h"

namespace pluvenna {
namespace {

constexpr int kFrameRate = 60;
constexpr int kStartingHearts = 300;
// The photo-book tiers that bring the two paper incomes to the island.
constexpr int kBoatTier = 6;
constexpr int kAirplaneTier = 12;

template <class... Holder>
bool AreReady() {
  return ((Holder::Instance && Holder::Instance->initialized) && ...);
}

UserInfoData NewPlayer(const GameInfoData& account) {
  const DataManager& data = *DataManager::Instance;
  UserInfoData user;
  user.index = ParseNumber<int>(account.memberIdx).value_or(0);
  user.id = account.memberId;
  user.heart = Cost(kStartingHearts, CharEnum::A);
  user.upgradeCooltime = std::vector<float>(data.mUpgradeBlanceData.size());
  user.skillCooltime = std::vector<float>(data.mSkillBalanceData.size());
  return user;
}

// Adds what the balance tables have rows for and the record lacks.
void Complete(UserInfoData& user) {
  const DataManager& data = *DataManager::Instance;
  user.achieveDay.resize(std::max(user.achieveDay.size(), data.mArchBalanceData.size()));
  const std::vector<PaperInfoData>& papers = data.mPaperBalanceData.data;
  for (int row = 0; row < std::ssize(papers); ++row) user.paper.Add(KeyOf(row), {row, papers[row].timer});
}

void StartSound(GameManager& game) {
  const StoredSettings& settings = Platform::Instance->settings;
  game.mBgmSound = settings.GetInt(GameManager::kMusicOffSetting) == 0;
  game.mEffectSound = settings.GetInt(GameManager::kEffectsOffSetting) == 0;
  if (game.mBgmSound) {
    AudioManager::Instance->BgmStart();
  } else {
    AudioManager::Instance->BgmStop();
  }
}

// Brings up what has been waiting for the player: attendance, the away time, mail and the paper incomes.
void Greet(GameManager& game) {
  SecurityManager& security = *SecurityManager::Instance;
  GameInfoData& account = security.mGameInfoData;
  const SecurityData& state = security.mSecurityData;
  const bool attended = account.serverTime.Date() == state.attendanceTime.Date();
  if (account.serverCheck && !attended && !game.mTutorial) {
    game.mAttendancePop->Initialize();
    game.mAttendancePop->Show();
  }
  if (account.awayTime > 0) {
    game.mAwayTime = static_cast<float>(std::exchange(account.awayTime, 0));
    security.SaveGameInfo();
  }
  if (account.postCount > 0) BadgeManager::Instance->BadgeOn(BADGE_KEY::SETTING_POST);
  if (state.collectionLevel >= kBoatTier) game.mPaperBoatCtrl->Show();
  if (state.collectionLevel >= kAirplaneTier) game.mPaperAirplaineCtrl->Show();
}

}  // namespace

void GameManager::Awake() {
  BecomeInstance();
  Engine::Instance->targetFrameRate = kFrameRate;
  Engine::Instance->runInBackground = true;
  for (Node* node : initialObj) node->SetActive(false);
}

void GameManager::Start() {
  if (!IntroManager::Instance && !RestartManager::Instance) GameStarted();
}

void GameManager::GameStarted() { StartRoutine(GameStart()); }

Routine GameManager::GameStart() {
  while (!AreReady<DataManager, PoolingManager, EffectManager, ImageManager, SaveManager>()) {
    co_await NextFrame();
  }
  Log("[INFO] Initialze clear");
  Initialized();
  InitializeEnded();
  for (Node* node : initialObj) node->SetActive(true);
}

void GameManager::DataTypeInitialize() {
  mSlime = {};
  mBuilding = {};
  mActivityData = {};
  const auto clear = [](auto&... tables) { (tables.clear(), ...); };
  clear(mSlimeCtrl, mSpeakUi, mSpeakHeartUi, mFsmDelay, mBuildingCtrl, mActivityCtrl, mPresentUi,
        mRandomPosition, mUi);
  mSkillUse.assign(DataManager::Instance->mSkillBalanceData.size(), false);
}

void GameManager::LoadRecords() {
  const SecurityManager& security = *SecurityManager::Instance;
  if (std::optional<SavedGame> saved = SaveExtension::LoadGame(Platform::Instance->settings)) {
    mSlime = std::move(saved->slimes);
    mBuilding = std::move(saved->buildings);
    mActivityData = std::move(saved->activities);
    mUserInfoData = std::move(saved->user);
    // A game saved during the tutorial goes on with it, online or not; its rain is to come until it is used.
    mTutorial = mUserInfoData.tutorialRunning;
    mTutorialSkill = mTutorial && mUserInfoData.skillCount == 0;
  } else {
    mUserInfoData = NewPlayer(security.mGameInfoData);
    // An account that has learned the first skill has been through the tutorial on another device.
    mUserInfoData.tutorial = Online() && security.mSecurityData.skillLevel[0] == 0;
    mUserInfoData.tutorialRunning = mUserInfoData.tutorial;
    mTutorial = mTutorialSkill = mUserInfoData.tutorial;
  }
  Complete(mUserInfoData);
  // The sign-in has brought the account, which settles what an earlier run left held; after a restart, only
  // the account that the island asks for does.
  SettleWithAccount(false);
  SaveManager::Instance->Watch(*this, {&mSlime, &mBuilding, &mActivityData, &mUserInfoData});
}

void GameManager::Initialized() {
  DataTypeInitialize();
  LoadRecords();
  SetUpPieces();
  RestoreSlimes();
  EffectManager::Instance->Initialize();
  CreatePresents();
  ShowReadyPresents();
  mMainUi->Initialize();
  mMainUi->Show();
  BatchingManager::Instance->Initialize();
  StartSound(*this);
  ShowOnlineState();
  Greet(*this);

  if (mTutorial) {
    mTutorialUi->Show();
    mTutorialUi->SkipDoneParts();
    mTutorialUi->Tutorial();
  } else {
    SaveManager::Instance->AutoSaveinitialize();
  }
  IAPManager::Instance->Initialize();
  worldIsBuilt = true;
  AskForAccount({});
  StartRoutine(BehaviorAction());
}

// Whichever flow loaded the island has left its cover up, and itself alive, until now.
void GameManager::InitializeEnded() {
  if (IntroManager* intro = IntroManager::Instance) intro->introObj->Destroy();
  if (LoadingCanvas* loading = LoadingCanvas::Instance) {
    loading->CoverHide([loading] { loading->GetNode().Destroy(); });
  }
  if (RestartManager* restart = RestartManager::Instance; restart && restart->canvas) {
    restart->canvas->CoverHide([restart] { restart->GetNode().Destroy(); });
  }
}

// The quick cool-down belongs to the tutorial's own rain, even when the tutorial passed the rain over.
void GameManager::TutorialEnd() {
  mTutorial = mUserInfoData.tutorialRunning = mTutorialSkill = false;
  SaveManager::Instance->AutoSaveinitialize();
  ShowReadyPresents();
}

// Until the tutorial has stored a game or come to the skill, which the server keeps, it leaves nothing behind
// and the next run starts it over as a new player's. From then on it is saved like any game, and goes on.
void GameManager::OnApplicationQuit() {
  if (!worldIsBuilt) return;
  const bool stored = Platform::Instance->settings.HasKey(DATA::USER);
  if (mTutorial && !stored && !mTutorialUi->ReachedTheSkill()) return;
  SaveManager::Instance->ServerEndSave();
  SecurityManager::Instance->SaveGameInfo();
}

}  // namespace pluvenna
