// The island scene's holder of the sprites that the rules switch between. The interface kit fills it.
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/single.h"
#include "engine/ui/sprite.h"

namespace pluvenna {

class ImageManager : public Component, public Single<ImageManager> {
 public:
  bool initialized = false;

  // Button faces.
  Sprite moreButton, arrowButton;
  Sprite offButton, offTwoButton, offDarkButton;
  Sprite pupleButton, greenButton, redButton, yellowButton, blueButton;

  Sprite heartIcon, cashIcon;
  // The marks of a condition that is met and of one that is not.
  Sprite okIcon, noIcon;
  Sprite lockIcon;
  // Marks what needs the server while the game is offline.
  Sprite wifiIcon;
  Sprite archIcon, arch2Icon;

  // The switches of the settings window.
  Sprite bgmOn, bgmOff, effectOn, effectOff, pushOn, pushOff;

  // The icons of chat-feed lines.
  Sprite chatHeart, chatSkill, chatAds, chatRides, chatAction;

  // The photo book's empty picture and its frames.
  Sprite collectionEmpty;
  std::vector<Sprite> collectionFrame, collectionDetailFrame;

  // The four tabs of the bottom menu, and the three presents.
  std::vector<Sprite> mainMenu;
  std::vector<Sprite> presentIcon;

 protected:
  void Awake() override {
    BecomeInstance();
    initialized = true;
  }
};

}  // namespace pluvenna
