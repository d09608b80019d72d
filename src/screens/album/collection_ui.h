// The photo book: a row of pictures for every kind of slime, and the rewards for collecting them.
#pragma once

#include <string_view>
#include <vector>

#include "base/table.h"
#include "shell/panel_behaviour.h"

namespace pluvenna {

class CollectionList;
class Image;
class VellText;

class CollectionUi : public PanelBehaviour {
 public:
  VellText* titleText = nullptr;
  Node* parent = nullptr;
  // The dot on the top bar's button.
  Node* topBadge = nullptr;

  // The tier that is being worked on.
  Image* rewardIcon = nullptr;
  VellText* rewardTitle = nullptr;
  Image* rewardBar = nullptr;
  VellText* rewardBarText = nullptr;
  Image* rewardButtonImage = nullptr;
  VellText* rewardButtonText = nullptr;

  void Initialize() override;
  void Refresh();

  // Marks a picture as new, until its slot is opened. A mark that was cleared is not lit again.
  void BadgeOn(std::string_view index, std::string_view subindex);
  void BadgeOff(int index, int subindex);

  // The claim button.
  void Reward();

 private:
  void Showing() override;
  void DrawTier(int total);
  bool* FindMark(int index, int subindex);

  std::vector<CollectionList*> mOrderList;
  bool rewardPoss = false;
  // The marks, by slime key and then by slot key. They are never stored.
  Table<Table<bool>> badge;
};

}  // namespace pluvenna
