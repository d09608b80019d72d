// The bar at the bottom of the island scene: the three counters, the "more" button, and the menu that it
// slides up, with one panel for each of its tabs.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "base/color.h"
#include "shell/ui_behaviour.h"

namespace pluvenna {

class Animation;
class Image;
class PanelBehaviour;
class RectTransform;
class VellText;

class MainUi : public UiBehaviour {
 public:
  enum Tab { kIslandTab, kSkillTab, kSlimeTab, kRidesTab, kTabCount };

  static constexpr const char* kTabChosenClip = "MainMenuSlideShow";
  static constexpr const char* kTabLeftClip = "MainMenuSlideHide";

  // Open at (0, 0); closed when it has sunk by its height.
  RectTransform* slide = nullptr;
  std::array<Animation*, kTabCount> mainMenuAnim{};
  std::array<Image*, kTabCount> mainMenuBg{};
  std::array<Image*, kTabCount> mainMenu{};
  std::array<VellText*, kTabCount> mainMenuText{};
  Color menuOnColor = Color::Bytes(220, 254, 255, 187);
  Color menuOffColor = Color::Bytes(220, 254, 255, 114);
  Node* moreButton = nullptr;

  VellText* heartCount = nullptr;
  VellText* cashCount = nullptr;
  VellText* slimeCount = nullptr;

  // The texts that rise when hearts are earned, used in turn, and the label of each.
  std::vector<Node*> heartEffect;
  std::vector<VellText*> heartEffectText;

  // The menu is open, or on its way there.
  bool show = false;
  // The menu is sliding, and ignores presses.
  bool action = false;

  void Initialize() override;

  // Redraws the counters.
  void UiUpdate();

  // The player's button, which toggles the menu. The camera makes room for it, or takes the room back.
  void MoreClick();
  // Toggles it even while it slides, and leaves the camera where it is.
  void ForceHide();
  // The slide that both start.
  Routine MoreAction(bool cameraZoom);

  // What comes before opening any window.
  void CloseMenu() {
    if (show) ForceHide();
  }

  void BackgroundLevelClick() { ChooseTab(kIslandTab); }
  void SkillClick() { ChooseTab(kSkillTab); }
  void SlimeLevelClick() { ChooseTab(kSlimeTab); }
  void RidesClick() { ChooseTab(kRidesTab); }

  void HeartTextEffect(std::string_view value);
  void HeartTextEffectEnd(int index) { heartEffect[index]->SetActive(false); }

 private:
  void ChooseTab(Tab tab);
  void HighlightTab();
  PanelBehaviour& CurrentPanel() const;

  void Toggle(bool cameraZoom);
  Routine SlideTo(float height);

  Tab menuIndex = kIslandTab;
  std::size_t heartEffectIndex = 0;
  Task moreRoutine;
};

}  // namespace pluvenna
