// The island scene's hub. It owns the world's records, knows every controller, panel and window of the
// scene, and drives the island's time. Members are grouped by topic; each topic names the file that defines
// it.
//
// A key is the decimal text of an index. One key names a slime's record, controller, bubbles and timer.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/signal.h"
#include "core/nav_layer.h"
#include "core/scene_references.h"
#include "data/game_records.h"
#include "engine/scene/engine.h"
#include "engine/scene/single.h"

namespace pluvenna {

class ActivityCtrl;
class BuildingCtrl;
struct Material;
struct PostInfoItemArray;
class PresentUi;
class SlimeCtrl;
class SpeakHeartUi;
class SpeakUi;
class Sprite;
enum class ARCH_TYPE;
enum class GOODS_TYPE;
enum class ReplyStatus;
struct PushMessage;

class GameManager : public Component, public Single<GameManager>, public SceneReferences {
 public:
  // The four saved records.
  ISlimeData mSlime;
  IBuildingData mBuilding;
  IActivityData mActivityData;
  UserInfoData mUserInfoData;

  // The scene side of the records, by key. A spot is found by its activity's key and then by its own.
  Table<SlimeCtrl*> mSlimeCtrl;
  Table<SpeakUi*> mSpeakUi;
  Table<SpeakHeartUi*> mSpeakHeartUi;
  Table<BuildingCtrl*> mBuildingCtrl;
  Table<Table<ActivityCtrl*>> mActivityCtrl;
  Table<PresentUi*> mPresentUi;

  // Start-up: core/start_up.cpp.

  // Stored settings, in which anything but 0 switches the sound off.
  static constexpr std::string_view kMusicOffSetting = "bgmSound";
  static constexpr std::string_view kEffectsOffSetting = "effectSound";

  // The first-run tutorial holds back saving, the dispatch of slimes and the attendance and away windows.
  bool mTutorial = false;
  // The tutorial's rain, which cools down quickly, is still to come.
  bool mTutorialSkill = false;
  bool mBgmSound = true;
  bool mEffectSound = true;
  bool mGameFocusing = true;
  // Of the requests for the server's time.
  std::chrono::milliseconds connectionTime = std::chrono::seconds(1);

  // Builds the world as soon as the holders are ready. The island does this by itself unless the intro or a
  // restart loaded it.
  void GameStarted();
  bool WorldIsBuilt() const { return worldIsBuilt; }
  void TutorialEnd();

  // The first T of the loaded scenes, active or not; on a node of that name, if one is given.
  template <class T>
  static T* FindObjType(std::string_view objName = {}) {
    return Engine::Instance->FindComponent<T>(objName);
  }

  // The pieces of the island: core/pieces.cpp.

  // Registers the rides and the activity spots of a background level.
  void BulidingSetting(int index);
  // Shows the open pieces.
  void BackgroundChange();

  // Slime placement: core/placement.cpp.

  // Makes the scene side of a slime whose record exists: a newborn if `create`, else a restored one.
  void SlimeCreateCtrl(int index, const std::string& strIndex, bool create);
  // A walkable point of the open island: near a wander point, or the wander point itself.
  Vec3 RandomMapLocation() const;
  Vec3 RandomMapStartLocation() const;
  // Lists the slimes' records in the log, and changes nothing.
  void LoadSlime() const;

  // Time: core/main_loop.cpp.

  using SecondCallback = Signal<float>;
  // Broadcasts the frame time, every frame.
  SecondCallback mSecondCallback;
  // Taps on the world are ignored while this is above 0. A payout or the end of a focus sets it to the pause.
  static constexpr float kTouchPause = 0.3f;
  float slimeTouchDelay = 0;
  // Seconds of absence that the main loop has still to apply.
  float mAwayTime = 0;
  Table<FSMDelayData> mFsmDelay;

  // Whether the last exchange with the server succeeded.
  static bool Online();

  // Arms a slime's one timer, replacing whatever it was waiting for.
  void FSMDelay(const std::string& slimeIndex, float time, std::function<void()> callback);
  void CancelFSMDelay(std::string_view slimeIndex);
  // Runs the slimes' timers in half-second steps, for a scene without the main loop.
  Routine FSMDelayAction();
  // Whether a slime can be dropped onto a ride by hand. No ride allows it.
  bool IsBuildingInsert(int /*index*/) const { return false; }

  // Presents: core/presents.cpp. Each is a box in the world and an icon above it.

  // The first two have the numbers of their upgrade rows.
  static constexpr int kHeartPresent = 0;
  static constexpr int kCooldownPresent = 1;
  static constexpr int kCashPresent = 2;

  // While online, shows the present; or every present whose cooldown is over.
  void ShowPresent(int index);
  void ShowReadyPresents();
  void HidePresent(int index);

  // Hearts and cash: core/economy.cpp. Neither falls below zero; callers test what the player can afford.

  void PlusHeart(const Cost& value, bool autoUpdate);
  void PlusHeart(double value, bool autoUpdate);
  void MinusHeart(const Cost& value);
  void MinusHeart(double value);
  // Fractions of cash are dropped.
  void PlusCash(double value);
  void MinusCash(double value);
  // Adds hearts, redraws the counters and shows the gain above them.
  void PayHearts(const Cost& value);

  static Cost SlimeLevelUpCalculator(const Cost& value, int level);
  Cost GetSlimeRewardValue(int index, std::string_view strIndex) const;
  // How much the reward grows with the next level.
  Cost GetSlimeNowRewardValue(int index, std::string_view strIndex) const;
  // The price of the next `count` levels.
  Cost GetSlimelevelUpValue(int index, std::string_view strIndex, int count) const;
  // The sum of every slime's reward, which skills, ads, papers and absences pay multiples of.
  Cost GetTotalRewardValue() const;
  // Logs three sample amounts, for checking the level tables by hand.
  static void Test();

  // Hearts held for purchases until the server settles them: core/held_prices.cpp.

  // Takes the hearts of a purchase that is about to be asked for, and returns the key of their hold.
  int HoldHearts(std::string_view process, std::string_view action, int index, const Cost& hearts);
  // At the purchase's own reply: a sale keeps the hearts of the step sold. A refusal proves only that this
  // request sold nothing: like a lost reply, it leaves the hearts held and the account in doubt. A sale while
  // the account in hand is in doubt, as when a newer one came before it, leaves them held too.
  void SettleHeldPrice(int key, ReplyStatus status);
  // Against the account as it has just arrived: each hold whose request is over keeps its hearts if the
  // server holds the step that it was for, and gives them back if not. Whether any was settled.
  bool SettleHeldPrices();
  // Some hearts wait for an account to settle them.
  bool HoldsHearts() const;

  // What waits for the account that the server keeps: core/awaiting_account.cpp.

  // A claim of the achievements is about to be asked for. It is stored at once, so that a game that dies
  // before the reply has it in doubt.
  void HoldClaim(std::string_view action, int index);
  // At the claim's own reply: a payment ends it, unless the account in hand is in doubt. A lost reply or a
  // refusal leaves it in doubt, and asks for the account.
  void SettleClaim(std::string_view action, int index, ReplyStatus status);
  // Whether a claim made with that action and index has lost its reply, and no account has come since.
  bool ClaimInDoubt(std::string_view action, int index) const;
  // Held hearts, claims in doubt or an account in doubt wait for an account.
  bool AwaitsAccount() const;
  // Online with something that waits for it, asks the server for the account, unless a request for it that
  // was sent since the doubt is under way. `done` runs when that request ends, or at once when none is sent.
  void AskForAccount(std::function<void()> done);
  // Called every frame by the main loop: while online with something that waits for the account, asks for it
  // again and again until one comes, a few seconds after a failure and then less and less often.
  void KeepAskingForAccount(float seconds);
  // An account has arrived. Raises the rides that it holds built; and if it was asked for after any doubt,
  // settles the held prices, ends the doubt of every claim whose request is over, and redraws the counters
  // and the open panels when that changed anything, or when it ends the account's doubt.
  void SettleWithAccount(bool endsDoubt);

  // What purchases do to the world: core/purchases.cpp. Only BackgroundLevelUp takes its own price.

  void SlimeCreate(int index);
  void SlimeLevelUp(int index, std::string_view strIndex);
  void SlimeTenLevelUp(int index, std::string_view strIndex);
  void SlimeHundredLevelUp(int index, std::string_view strIndex);
  void BackgroundLevelUp();
  void BackgroundEffect();
  void BuildingBuy(int index, std::string_view strIndex);
  // The key is a copy, because the caller's may belong to what is removed.
  void RemoveSlime(std::string index);
  // The stand always shows its first model.
  void AnimalModelShow(int index);
  void AnimalModelHide();

  // Who is on which ride and at which spot: core/occupancy.cpp.

  void ActivityIn(const std::string& slimeIndex, std::string_view index, std::string_view subIndex);
  void ActivityOut(std::string_view index, std::string_view subIndex);
  // The two meeting points. Once the whole party has reported, every rider takes its next step.
  void BuildingIn(const std::string& slimeIndex, std::string_view buildingIndex);
  void BuildingReady(const std::string& slimeIndex, std::string_view buildingIndex);
  void BuildingStart(std::string_view slimeIndex, std::string_view buildingIndex);
  void BuildingOut(std::string_view buildingIndex);
  // Starts the rest that a slime takes after a ride or an activity.
  void ActionEnd(std::string_view slimeIndex);
  static int FreeSeatCount(const BuildingData& ride);
  // The lowest seat of the ride that no member of its party holds.
  int FreeSeat(const BuildingData& ride) const;
  // Rides carry no label on this island, so there is none to show or hide.
  void BuildingUiShow(int /*state*/, int /*buildingIndex*/) {}
  void BuildingUiHide(int /*buildingIndex*/) {}

  // Achievements: core/achievements.cpp. Levels count from 0.

  void AcheiveDayPlus(int index, int repeat);
  static int GetArchDayIndex(ARCH_TYPE type);
  static int GetArchSlimeLevelIndex(int level);
  static int GetArchSlimeLevelValue(int level);
  static int GetArchSlimeTotalLevelValue(int level);
  static int GetSlimeActionTargetCount(int level);
  static int GetArchAdsCount(int level);
  static int GetArchSkillCount(int level);
  static Cost GetArchHeartCount(int level);
  int GetSlimeTotalLevel() const;
  bool IsArchTargetMet(ARCH_TYPE type, int level) const;

  // Skills: core/skills.cpp.

  // Whether each skill is running, by SKILL_TYPE less one.
  std::vector<bool> mSkillUse;
  Task heartUpRoutine;

  bool AnySkillInUse() const;
  // Pays `tickCost` at once and then every `time` seconds, `count` times in all.
  void SkillHeartPlus(const Cost& tickCost, int count, float time);

  // Ads, the store and its packages: core/rewards.cpp.

  // Plays the ad of an upgrade row and pays its reward.
  void UpgradeAds(int index);
  // Starts the purchase, or plays the ad, of a row of the store.
  void StoreBuy(int index);
  void PackageBuy(int index);
  // What the heart ad, and a package's heart reward, would pay now.
  Cost GetHeartAdValue() const;
  Cost GetPackageHearts(int multiplier) const;
  // The text of one of a package's rewards.
  std::string ReturnPackageDesc(int index, int arryIndex) const;
  static std::string GetPackageButtonValue(int index);
  static Vec2 GetPackageIconSize(int index);
  static const Sprite& GetGoodsIcon(GOODS_TYPE type);

  // Where slimes and animals may walk: core/nav_masks.cpp.

  static constexpr AreaMask defaultLayer = AreaBit(NAV_LAYER::BuildingEntry);
  static constexpr AreaMask mBuildingNavLayer = AreaBit(NAV_LAYER::Building);
  static constexpr AreaMask mBG1NavLayer = NAV_LAYER::Lands({0});
  static constexpr AreaMask allBgLayer = NAV_LAYER::Lands({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
  static constexpr AreaMask animalBgLayer = NAV_LAYER::Lands({0, 2, 3, 4, 6, 7});

  // At the player's background level.
  int GetNavLayer(NAV_LAYER_TYPE type) const;
  int GetAnimalNavLayer() const;

  // The draws that vary how slimes look: core/slime/slime_looks.cpp.

  static std::string GetSlimeWalkType();
  static std::shared_ptr<const Material> GetSlimeMat(SLIME_TYPE type);
  static SLIME_TYPE RandSlimeType(SLIME_TYPE type);

  // Activity names and photo captions: core/captions.cpp. Empty where there is none.

  static std::string_view GetActionName(std::string_view index, std::string_view subIndex);
  static std::string_view GetCollectionDesc(int index, int subIndex);

  // What keeps taps from the island: core/overlays.cpp.

  void MainUiInsert(const Component& obj);
  void MainUiRemove(const Component& obj);
  bool ShowingUi() const { return !mUi.empty(); }
  bool InPhotoMode() const;
  static bool IsPointerOverUIObject();
  // The same, but the bubbles that float over the island do not count.
  static bool IsPointerOverUIObjectCamera();
  void PostProcessingOnOff();
  static int countDigit(long long n);

  // Push messages: core/push_topics.cpp.

  static void PushLanguageSetting();
  static void PushLanguageClear();

  // Photo mode: world/photo/photo_mode.cpp.

  // Ignored while photo mode is open.
  void PhotoModeOn(int slimeIndex, int collectionIndex);
  void PhotoModeOff();
  // The photo moment is over: closes photo mode, unless a picture has been taken.
  void PhotoModeEnd();
  void PhotoModeCapture();

  // Requests that are no actions: services/cloud_save.cpp and services/connection.cpp. Each calls back once.
  // All but the silent check show the wait overlay, and answer through it a second after the reply.

  static std::string GetOS();
  // An endpoint's address with the member's identity; empty for an endpoint that takes another query.
  static std::string GetServerUrl(std::string_view type);
  // Saves on the device, then uploads the four slots.
  void GameSave(std::function<void(bool)> callback);
  // On success the stored slots are the loaded ones and saving is paused: the caller restarts the island.
  void GameLoad(std::function<void(bool)> callback);
  void PostRequest(std::function<void(bool, const std::vector<PostInfoItemArray>&)> callback);
  // Comes back online, pictures and presents included.
  void ServerConnCheckLoading(std::function<void(bool)> callback);
  void ServerConnCheck(std::function<void(bool)> callback);
  static Routine CheckInternetConnection(std::function<void(bool)> syncResult);
  // See world/photo/picture_fetch.h.
  static Routine GetCollectionData(std::function<void(bool)> callback);

 private:
  static constexpr float kOverlaySeconds = 1;

  void Awake() override;
  void OnEnable() override;
  void Start() override;
  void Update() override;
  void OnDisable() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

  Routine GameStart();
  void DataTypeInitialize();
  void LoadRecords();
  void Initialized();
  void InitializeEnded();
  void SetUpPieces();
  void CreatePresents();

  void RestoreSlimes();
  void Restore(SlimeCtrl& slime, SlimeData& record);
  void ResumeActivity(SlimeCtrl& slime, SlimeData& record);
  bool RejoinRide(SlimeCtrl& slime, SlimeData& record);
  Vec3 RandomPointNearMarker(float radius) const;

  Routine BehaviorAction();
  void ShowOnlineState();
  void CheckAchievements() const;
  void SetHearts(const Cost& hearts, bool redraw);
  void PayFor(std::ptrdiff_t hold, int step);
  void GiveBack(std::ptrdiff_t hold);
  void RaiseSlimeLevel(std::string_view strIndex, int levels);
  static void Vacate(BuildingData& ride);
  void GiveUpPlace(const SlimeData& slime);
  bool SeatIsTaken(const BuildingData& ride, int seat) const;
  void ClaimFreeCash(int index);
  Routine SkillHeartPlusAction(Cost tickCost, int count, float time);

  Routine PhotoModeOnAction();
  Routine PhotoModeOffAction();
  Routine TakeScreenShot();

  void AskServerTime(std::function<void(std::optional<DateTime>)> callback);
  bool AcceptServerTime(std::optional<DateTime> serverTime);

  void OnTokenReceived(const std::string& token);
  void OnMessageReceived(const PushMessage& message);

  void AnswerAccountWaiters();
  void RaiseBuiltRides();

  bool worldIsBuilt = false;
  // The number of the last request for the account, while it is under way, and who waits for its end.
  std::optional<int> accountAsked;
  std::vector<std::function<void()>> accountWaiters;
  // When the island asks for the account by itself: the seconds to go, the pause before the ask after that,
  // and the doubt that the pauses count from.
  static constexpr float kFirstAccountAsk = 2;
  float accountAskIn = kFirstAccountAsk;
  float accountAskPause = kFirstAccountAsk;
  std::optional<int> accountAskDoubt;
  bool freeCashIsPending = false;
  // The wander points, by the background level of their area.
  std::vector<std::vector<RandomMapData>> mRandomPosition;
  std::vector<const Component*> mUi;
  // Photo mode's two fades.
  Task photoModeOn, photoModeOff;
};

}  // namespace pluvenna
