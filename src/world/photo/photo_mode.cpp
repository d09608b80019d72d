// Photo mode's fades, and the road of a picture from the shutter to the photo book.
#include "base/log.h"
#include "base/png.h"
#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "data/slime_utility.h"
#include "engine/graphics/camera.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"
#include "engine/input/screen.h"
#include "engine/scene/tween.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "platform/platform.h"
#include "screens/album/collection_sprite_manager.h"
#include "screens/album/collection_ui.h"
#include "services/security_manager.h"
#include "shell/main_ui.h"
#include "world/camera/camera_controller.h"
#include "world/photo/photo_mode_ctrl.h"
#include "world/photo/picture_files.h"

namespace pluvenna {
namespace {

// Whichever side of a cross-fade is leaving has gone before the other has fully come.
constexpr float kFadeSeconds = 1;
// The leaving side reaches an alpha of 0 at 70 percent of the fade: at share 0.35 it is at 0.5,
// while the coming side is at 0.35.
constexpr float kLeavingShare = 0.7f;

constexpr float kFlashRiseSeconds = 0.8f;
constexpr float kFlashFallSeconds = 0.5f;

// The shot is the focus view through a longer lens. The picture is its middle.
constexpr float kShotFieldOfView = 6;

Routine PhotoModeFlashOn(Image& flash) {
  flash.GetNode().SetActive(true);
  return Tween(kFlashRiseSeconds, [&flash](float share) { flash.color.a = share; });
}

Routine PhotoModeFlashOff(Image& flash) {
  const auto fall = [&flash](float share) { flash.color.a = 1 - share; };
  co_await Tween(kFlashFallSeconds, fall);
  flash.GetNode().SetActive(false);
}

struct Capture {
  // The whole shot, at the size of the screen.
  Bitmap preview;
  // The middle of the same view, kPictureSize pixels large. This one is uploaded and stored; the
  // preview is only displayed.
  Bitmap picture;
};

// Renders the subject twice from the same spot, first the whole view and then its middle, and
// switches the camera's node off again at the end.
Capture Shoot(Camera& camera, Vec3 subject) {
  camera.GetNode().SetActive(true);
  camera.GetNode().SetPosition(subject + CameraController::kFocusOffset);
  camera.fieldOfView = kShotFieldOfView;
  const GraphicsDevice* const device = GraphicsDevice::Instance;
  // Without a graphics device there is no screen size to read, so the shot takes the canvas size.
  Capture capture{.preview = camera.Render(device ? device->ScreenSize() : glm::ivec2(kCanvasSize))};

  // Drawing the middle by itself, instead of enlarging it, keeps the picture sharp in the smallest window.
  const float share = kPictureSize.y / kCanvasSize.y;
  // The visible height grows with the tangent of half the angle, so the share is applied to the
  // tangent and not to the angle. With a share of 0.5, 6 degrees would become about 3.002.
  camera.fieldOfView = 2 * Degrees(std::atan(share * std::tan(Radians(kShotFieldOfView) / 2)));
  capture.picture = camera.Render(kPictureSize);
  camera.GetNode().SetActive(false);
  return capture;
}

// Upload calls this once the picture is in cloud storage, so a failed upload adds no entry to the
// account.
void Register(GameManager& game, const PictureName& name) {
  CollectionData entry(name.slot);
  entry.success = true;
  entry.createTime = name.time;
  entry.fileName = name.ToString();

  const auto answered = [&game, name](bool success) {
    game.mPhotoModeCtrl->ShowOutcome(success);
    if (success) game.mCollectionUi->BadgeOn(KeyOf(name.slimeIndex), KeyOf(name.slot));
  };
  SecurityManager::Instance->Request(ProcessType::COLLECTION, ActionType::ADD, name.slimeIndex, 0,
                                     SlimeUtility::ConvertDataString(DATA::SECURITY, entry),
                                     Owned(game, answered));
}

void Upload(GameManager& game, const Bitmap& picture) {
  const GameInfoData& member = SecurityManager::Instance->mGameInfoData;
  const PhotoModeCtrl& panel = *game.mPhotoModeCtrl;
  // Both indexes are copied now, so the upload, the stored file, the sprite and the registration
  // agree even if the panel is set up for another picture meanwhile.
  const PictureName name{member.serverTime, member.memberIdx, panel.slimeIndex, panel.collectionIndex};
  const std::string png = EncodePng(picture);
  const Sprite sprite = CollectionSpriteManager::Reduce(picture);

  // Cloud storage comes first, then the local file and the sprite, and the account last. A failure
  // in cloud storage ends the chain and shows the outcome.
  const auto uploaded = [&game, name, png, sprite](const StorageResult& result) {
    if (!result.success) {
      Log("The picture did not reach the storage: {}", result.error);
      return game.mPhotoModeCtrl->ShowOutcome(false);
    }
    StoreLocalPicture(name, png, "file save Error... ");
    Log("Finished uploading...");
    CollectionSpriteManager::Instance->mSprite[KeyOf(name.slimeIndex)][KeyOf(name.slot)] = sprite;
    Register(game, name);
  };
  Platform::Instance->storage.PutBytes(CloudPathOf(name), png, Owned(game, uploaded));
}

}  // namespace

void GameManager::PhotoModeOn(int slimeIndex, int collectionIndex) {
  if (mPhotoModeCtrl->isShow) return;
  mPhotoModeCtrl->Initialize(slimeIndex, collectionIndex);
  mPhotoModeCtrl->Show();
  mMainUi->CloseMenu();
  photoModeOn = StartRoutine(PhotoModeOnAction());
}

// The opening fade is stopped because both routines write the same three alphas and would fight
// over them. A second call during the closing fade is ignored.
void GameManager::PhotoModeOff() {
  if (photoModeOff.Running()) return;
  photoModeOn.Stop();
  photoModeOff = StartRoutine(PhotoModeOffAction());
}

// Once the shutter has been pressed this does nothing, since isCapture stays set until the next
// Initialize. The panel's Close calls PhotoModeOff itself.
void GameManager::PhotoModeEnd() {
  if (mPhotoModeCtrl->isShow && !mPhotoModeCtrl->isCapture) PhotoModeOff();
}

Routine GameManager::PhotoModeOnAction() {
  return Tween(kFadeSeconds, [this](float share) {
    mainCanvas->alpha = ingameCanvas->alpha = Lerp(1, 0, share / kLeavingShare);
    photoCanvas->alpha = share;
  });
}

Routine GameManager::PhotoModeOffAction() {
  const auto fade = [this](float share) {
    mainCanvas->alpha = ingameCanvas->alpha = share;
    photoCanvas->alpha = Lerp(1, 0, share / kLeavingShare);
  };
  co_await Tween(kFadeSeconds, fade);
  // isShow stays true until the fade has ended, so PhotoModeOn is ignored during it.
  mPhotoModeCtrl->Hide();
}

void GameManager::PhotoModeCapture() {
  Platform::Instance->analytics.LogEvent("collection add");
  StartRoutine(TakeScreenShot());
}

Routine GameManager::TakeScreenShot() {
  co_await EndOfFrame();
  PhotoModeCtrl& panel = *mPhotoModeCtrl;
  const SlimeCtrl* const slime = CameraController::Instance->mSlime;
  // ShowOutcome brings back the close button that Cature took away; without it the player could
  // not close the panel.
  if (!slime) co_return panel.ShowOutcome(false);

  Capture capture = Shoot(*captureCamera, slime->Bone().Position());
  co_await PhotoModeFlashOn(*panel.flashImage);

  // The screen is white now, which hides the time that encoding takes.
  panel.captureImage->sprite = Sprite(std::make_shared<Texture>(std::move(capture.preview)));
  // The picture is copied here and not moved as the preview is, because Upload still has to encode
  // it.
  panel.pictureImage->sprite = Sprite(std::make_shared<Texture>(capture.picture, Sampling{.mipmaps = true}));
  panel.captureImage->GetNode().SetActive(true);
  Upload(*this, capture.picture);
  co_await PhotoModeFlashOff(*panel.flashImage);
}

}  // namespace pluvenna
