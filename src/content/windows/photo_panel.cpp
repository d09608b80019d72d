/*
 * Builds what taking a photo needs: the button that offers it, the full-screen photo mode and a
 * camera that renders off screen. BuildPhotoMode puts them under three different parents and
 * stores a pointer to each in the GameManager. All three start hidden or inactive, so nothing
 * appears until other code switches them on.
 */
#include "content/hud/hud.h"
#include "content/ui/windows.h"
#include "content/windows/album_windows.h"
#include "content/windows/photo_frame.h"
#include "core/game_manager.h"
#include "data/string_data.h"
#include "engine/animation/animation.h"
#include "engine/graphics/camera.h"
#include "screens/album/collection_button_ctrl.h"
#include "world/camera/camera_controller.h"
#include "world/photo/photo_mode_ctrl.h"

namespace pluvenna {
namespace {

constexpr float kControlsHeight = 300;

CollectionButtonCtrl& BuildCameraButton(Node& parent) {
  Node& node = Group(parent, "photoOffer").Sized({420, 140}).AtBottom(370).Hidden();
  auto& offer = node.Add<CollectionButtonCtrl>();
  PopIn(node);
  // The pulse gets a group of its own inside the popping node, so the two effects never act on the
  // same node.
  Node& pulse = Group(node).Filling();
  Pulse(pulse, 0.06f);
  PillButton(pulse, "cameraButton", "camera", StringData::PHOTO_ACTION, style::kYellow)
      .Filling()
      .OnClick(offer, &CollectionButtonCtrl::Click);
  return offer;
}

// Four corner marks and a dot, around about as much as the picture will hold.
void BuildViewfinder(Node& panel) {
  constexpr float kArm = 76, kStroke = 10;
  Node& finder = Group(panel, "viewfinder").Sized({640, 400});
  // Each corner gets two strokes, one 76 wide and one 76 high, which together mark the angle.
  for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
    Plate(finder, kWhite, kStroke / 2).Sized({kArm, kStroke}).At(corner, {});
    Plate(finder, kWhite, kStroke / 2).Sized({kStroke, kArm}).At(corner, {});
  }
  Pulse(Icon(finder, "disc", 26).Tinted(palette::kHeart).AtTopRight(34, 34), 0.3f);
}

// The frozen shot, dimmed, with the picture that was cut from it in a frame on top.
void BuildPreview(PhotoModeCtrl& mode, Node& panel) {
  const ImageWidget shot =
      Picture(panel, {}).Named("preview").Filling().Tinted(Color::Hex(0x7A7088)).Hidden();
  // The framed print is a child of the shot, so showing or hiding captureImage does the same to
  // the print.
  const FramedPicture print = LargePhotoFrame(shot);
  PopIn(print.frame.Centered({0, -20}));
  mode.captureImage = shot;
  mode.pictureImage = print.picture;
}

// The animation sits on the holder, which stays active while the clips switch the button beneath
// it on and off. Clip paths start from the holder: "shutterButton" is its child and "" the holder
// itself, so renaming the button means changing the clips as well.
void BuildShutter(PhotoModeCtrl& mode, Node& controls) {
  constexpr float kSize = 230, kSeconds = 0.25f;
  Node& holder = Group(controls, "shutter").Sized(Vec2(kSize));
  const ButtonWidget button =
      BareButton(holder, "shutterButton").Filling().Hidden().OnClick(mode, &PhotoModeCtrl::Cature);
  // The pale disc is 230 wide and the solid one 196, which leaves a ring 17 wide around the
  // shutter.
  Icon(*button.content, "disc", kSize).Tinted(kWhite.WithAlpha(0.45f));
  Icon(*button.content, "disc", kSize - 34);
  Pulse(Icon(*button.content, "camera", 132).Centered({0, 4}), 0.08f);

  mode.anim = &holder.Add<Animation>();
  mode.anim->Add(PhotoModeCtrl::kShutterShowClip, kSeconds)
      .Show("shutterButton", {{0, true}})
      .Grow("", {{0, 0.4f}, {kSeconds, 1, Ease::Back}});
  // Only hides the button and leaves the holder's scale alone; the show clip sets its own start of
  // 0.4 each time.
  mode.anim->Add(PhotoModeCtrl::kShutterHideClip, kSeconds).Show("shutterButton", {{0, false}});
}

PhotoModeCtrl& BuildPanel(Node& canvas) {
  Node& panel = Group(canvas, "photoMode").Filling().Hidden();
  auto& mode = panel.Add<PhotoModeCtrl>();
  Backdrop(panel, kClear);
  BuildViewfinder(panel);
  BuildPreview(mode, panel);

  Node& controls = Group(panel, "controls").Wide().High(kControlsHeight).AtBottom(200);
  BuildShutter(mode, controls);
  Node& hint = Plate(controls, style::kInk.WithAlpha(0.6f), 48).Sized({640, 170});
  mode.waitObj = &hint;
  mode.waitText = Label(hint, style::kBody.Colored(kWhite)).Filling(16);
  TextStyle outcome = style::kCaption.Sized(46);
  outcome.wrap = true;
  mode.resultText = Label(controls, outcome).Filling({110, 0, 110, 0});

  // CloseButton places itself in its parent's corner, so a group inset by 72 keeps it away from
  // the screen's edges.
  mode.closeObj = CloseButton(Group(panel).Filling(72)).OnClick(mode, &PhotoModeCtrl::Close);
  mode.flashImage = Picture(panel, {}).Named("flash").Filling().Hidden();
  return mode;
}

Camera& BuildCaptureCamera(Node& root) {
  Node& node = root.AddChild("CaptureCamera");
  // Uses the controller's pitch constant, not a number of its own, so the tilt is defined in one
  // place. The node starts inactive.
  node.SetLocalRotation(Euler(CameraController::kPitch, 0, 0)).SetActive(false);
  Camera& camera = node.Add<Camera>();
  camera.offscreen = true;
  return camera;
}

}  // namespace

void BuildPhotoMode(Node& root, GameManager& game, const Hud& hud) {
  game.mCollectionButtonCtrl = &BuildCameraButton(hud.main);
  game.mPhotoModeCtrl = &BuildPanel(hud.photo);
  game.captureCamera = &BuildCaptureCamera(root);
}

}  // namespace pluvenna
