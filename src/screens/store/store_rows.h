// The rows of the store's two tabs. They come from the pools, and StoreUi has them redrawn.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class Button;
class Image;
class RectTransform;
class VellText;
struct PackageInfoData;
struct StoreInfoData;

// A row of the cash tab: cash for money, or cash for an ad.
class StoreList : public Component {
 public:
  int index = 0;
  // It can be bought now.
  bool poss = false;

  Image* icon = nullptr;
  VellText* title = nullptr;
  VellText* desc = nullptr;
  // On a paid row a line strikes the title out, and the amount with its bonus follows.
  Node* saleLine = nullptr;
  Node* saleTextObj = nullptr;
  VellText* saleText = nullptr;

  // The button shows one of its three faces: the price, the ad, or the wait for the next ad.
  Button* buttonObj = nullptr;
  Image* button = nullptr;
  Node* normalButtonObj = nullptr;
  VellText* normalValue = nullptr;
  Node* adsObj = nullptr;
  VellText* adsText = nullptr;
  Node* cooltimeObj = nullptr;
  VellText* coolTimeText = nullptr;
  VellText* coolTimeValue = nullptr;

  void Refresh(int row, const StoreInfoData& entry);
  void ShowAdCooldown(float secondsLeft);
  void Click();

 private:
  void ShowFace(const Node* face) const;
};

class StorePackageList : public Component {
 public:
  int index = 0;
  bool poss = false;

  Image* bg = nullptr;
  Image* coverBg = nullptr;
  Image* mainIcon = nullptr;
  RectTransform* mainIconRect = nullptr;
  VellText* title = nullptr;
  VellText* desc = nullptr;

  Node* ribbon = nullptr;
  Image* ribbonBg = nullptr;
  VellText* ribbonTitle = nullptr;

  Image* buttonImage = nullptr;
  // The price, its currency, and the small print.
  VellText* buttonValue = nullptr;
  VellText* buttonMoneyValue = nullptr;
  VellText* buttonDesc = nullptr;

  void Refresh(int row, const PackageInfoData& entry);
  void Click();

 private:
  void Describe(const PackageInfoData& entry) const;
  void ShowPrice(const PackageInfoData& entry);
};

}  // namespace pluvenna
