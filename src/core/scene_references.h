// The objects of the island scene that the rules reach through GameManager. The scene's builders fill them
// in, and each lives as long as the scene.
#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"

namespace pluvenna {

class ArchUi;
class AttendancePop;
class AwayPop;
class BackgroundCtrl;
class BackgroundLevelUi;
class Camera;
class CanvasGroup;
class CollectionButtonCtrl;
class CollectionDetailPop;
class CollectionUi;
class GameSaveLoadPop;
class LanguagePop;
class MainUi;
class NoticePop;
class NoticeUi;
class PaperAirplaineCtrl;
class PaperBoatCtrl;
class PaperButtonCtrl;
class PaperPop;
class PhotoModeCtrl;
class PostPop;
class PreRewardPop;
class PresentCtrl;
class PresentPop;
class RainbowTreeCtrl;
class ResultPop;
class RidesBuyPop;
class RidesUi;
class ServerLoadingUi;
class ServiceCenterPop;
class SettingPop;
class SkillLevelupPop;
class SkillUi;
class SlimeLevelUi;
class SlimeMoveCtrl;
class SpeakUi;
class StoreUi;
class TopUi;
class TouchNotUi;
class TutoUi;
class TutorialUi;
class UpgradeLevelupPop;

struct SceneReferences {
  static constexpr int kPresentCount = 3;

  // The island's root, which a restart destroys, and the template of the object that restarts it.
  Node* adminObj = nullptr;
  Prefab restartObj;
  // Hidden until the start-up has built the world.
  std::vector<Node*> initialObj;

  // Masks of node layers: the slimes' colliders, and what the move marker can be dragged over.
  int slimeLayer = 0;
  int layer = 0;

  // The world.
  PaperBoatCtrl* mPaperBoatCtrl = nullptr;
  PaperAirplaineCtrl* mPaperAirplaineCtrl = nullptr;
  RainbowTreeCtrl* mRainbowTreeCtrl = nullptr;
  Camera* captureCamera = nullptr;
  // An effect over the whole picture of the island. It starts switched off.
  Component* postProcess = nullptr;
  SlimeMoveCtrl* mSlimeMoveCtrl = nullptr;
  Node* mSlimeParent = nullptr;
  // By background level.
  std::vector<BackgroundCtrl*> mBackgroundCtrl;
  // They offer the heart ad, the cooldown ad and the free-cash ad.
  std::array<PresentCtrl*, kPresentCount> mPresentCtrl{};
  // A stand for showing animal models, and the models on it.
  Node* mGargoObjParent = nullptr;
  std::vector<Node*> mGargoObj;

  // The heads-up display.
  MainUi* mMainUi = nullptr;
  TopUi* mTopUi = nullptr;
  NoticeUi* mNoticeUi = nullptr;
  TouchNotUi* mTouchNotUi = nullptr;
  TutoUi* mTutoUi = nullptr;
  TutorialUi* mTutorialUi = nullptr;
  ServerLoadingUi* mServerLoadingUi = nullptr;
  PhotoModeCtrl* mPhotoModeCtrl = nullptr;
  CollectionButtonCtrl* mCollectionButtonCtrl = nullptr;
  PaperButtonCtrl* mPaperButtonCtrl = nullptr;
  SpeakUi* mSlimeMoveSpeakUi = nullptr;
  // The hint shown while something is in focus.
  Node* mSlimeFocusDesc = nullptr;

  // The opacity of the main interface, of the bubbles over the island and of photo mode.
  CanvasGroup* mainCanvas = nullptr;
  CanvasGroup* ingameCanvas = nullptr;
  CanvasGroup* photoCanvas = nullptr;

  // The bottom menu's panels and the top bar's.
  BackgroundLevelUi* mBackgroundLevelUi = nullptr;
  SkillUi* mSkillUi = nullptr;
  SlimeLevelUi* mSlimeLevelUi = nullptr;
  RidesUi* mRidesUi = nullptr;
  CollectionUi* mCollectionUi = nullptr;
  ArchUi* mArchUi = nullptr;
  StoreUi* mStoreUi = nullptr;

  // Windows.
  NoticePop* mNoticePop = nullptr;
  ResultPop* mResultPop = nullptr;
  SkillLevelupPop* mSkillLevelupPop = nullptr;
  UpgradeLevelupPop* mUpgradeLevelupPop = nullptr;
  RidesBuyPop* mRidesBuyPop = nullptr;
  AttendancePop* mAttendancePop = nullptr;
  AwayPop* mAwayPop = nullptr;
  PresentPop* mPresentPop = nullptr;
  PaperPop* mPaperPop = nullptr;
  PreRewardPop* mPreRewardPop = nullptr;
  CollectionDetailPop* mCollectionDetailPop = nullptr;
  SettingPop* mSettingPop = nullptr;
  PostPop* mPostPop = nullptr;
  ServiceCenterPop* mServiceCenterPop = nullptr;
  GameSaveLoadPop* mGameSaveLoadPop = nullptr;
  LanguagePop* mLanguagePop = nullptr;
};

}  // namespace pluvenna
