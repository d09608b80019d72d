// One row of the achievements screen: an achievement at its next level, or a daily mission.
#pragma once

#include <string>
#include <string_view>

#include "engine/scene/component.h"

namespace pluvenna {

struct ArchBalanceData;
class Image;
class VellText;

class ArchList : public Component {
 public:
  enum class Type { Total, Daily };

  Image* icon = nullptr;
  VellText* title = nullptr;
  VellText* desc = nullptr;
  Image* barImage = nullptr;
  VellText* barText = nullptr;

  // The claim button shows either its reward or the finished mark.
  Image* button = nullptr;
  Node* goodsObj = nullptr;
  Image* normalIcon = nullptr;
  VellText* normalText = nullptr;
  VellText* normalValue = nullptr;
  Node* maxObj = nullptr;
  VellText* maxText = nullptr;

  void Assign(Type rowType, int rowIndex);
  const ArchBalanceData& Record() const;

  void ShowProgress(float fill, std::string_view text) const;
  // A claim in doubt cannot be made, however far the row has come.
  void ShowReward(int cash, bool claimable);
  void ShowFinished(std::string_view caption);

  // The claim button. While the row's claim is in doubt, it asks for the account instead.
  void Click();
  bool Claiming() const { return click; }
  // A claim of this row or of its whole tab has lost its reply, and no account has come since.
  bool InDoubt() const;

 private:
  Type type = Type::Total;
  int index = 0;
  std::string strIndex;
  bool poss = false;
  bool click = false;
};

}  // namespace pluvenna
