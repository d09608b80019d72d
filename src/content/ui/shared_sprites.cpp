/*
 * Fills the fields of an ImageManager with sprites, given by name or by the constants of the
 * style, so that code holding the manager can pick a picture by its field. BuildImageManager adds
 * the component under the root and lets the two helpers set the buttons and icons before it
 * returns.
 */
#include "content/ui/shared_sprites.h"

#include "content/ui/style.h"
#include "holders/image_manager.h"

namespace pluvenna {
namespace {

void ChooseButtons(ImageManager& images) {
  images.moreButton = "mark_up";
  images.arrowButton = "arrow";
  // Most faces come from the style's constants, so a change there shows here as well.
  images.offButton = style::kOff;
  images.offTwoButton = style::kOffLight;
  images.offDarkButton = style::kOffDark;
  images.pupleButton = style::kPurple;
  images.greenButton = style::kGreen;
  images.redButton = style::kRed;
  images.yellowButton = style::kYellow;
  images.blueButton = style::kBlue;
}

void ChooseIcons(ImageManager& images) {
  images.heartIcon = "heart";
  images.cashIcon = "gem";
  images.okIcon = "check";
  images.noIcon = "cross";
  images.lockIcon = "lock";
  images.wifiIcon = "wifi";
  images.archIcon = "cup";
  images.arch2Icon = "calendar";

  images.bgmOn = "music_on";
  images.bgmOff = "music_off";
  images.effectOn = "sound_on";
  images.effectOff = "sound_off";
  images.pushOn = "bell_on";
  images.pushOff = "bell_off";

  // Some pictures serve twice: "heart" is also `heartIcon`, and "skill" and "ride" return in the
  // main menu.
  images.chatHeart = "heart";
  images.chatSkill = "skill";
  images.chatAds = "ad";
  images.chatRides = "ride";
  images.chatAction = "action";

  images.mainMenu = {"island", "skill", "slime", "ride"};
  images.presentIcon = {"present_0", "present_1", "present_2"};
}

}  // namespace

ImageManager& BuildImageManager(Node& root) {
  ImageManager& images = root.AddChild("ImageManager").Add<ImageManager>();
  ChooseButtons(images);
  ChooseIcons(images);
  images.collectionEmpty = "photo_empty";
  // This list and the next are numbered alike, so one index gives matching small and wide frames.
  images.collectionFrame = {"photo_frame_0", "photo_frame_1", "photo_frame_2", "photo_frame_3"};
  images.collectionDetailFrame = {"photo_wide_0", "photo_wide_1", "photo_wide_2", "photo_wide_3"};
  return images;
}

}  // namespace pluvenna
