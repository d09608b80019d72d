// The two tabs of a large window, each with its own page. The window owns them.
#pragma once

#include <array>
#include <string_view>

#include "engine/ui/sprite.h"

namespace pluvenna {

class Animation;
class Image;
class Node;
class VellText;

struct TabPair {
  static constexpr const char* kChosenClip = "TabBgShow";
  static constexpr const char* kLeftClip = "TabBgHide";

  std::array<Animation*, 2> tabAnim{};
  std::array<Node*, 2> tabContent{};
  // A tab's look while it is chosen, and while it is not.
  std::array<Node*, 2> tabOn{}, tabOff{};
  std::array<Image*, 2> tabOnIcon{}, tabOffIcon{};
  std::array<VellText*, 2> tabTitle{};
  int tabIndex = 0;

  void SetCaption(int index, const Sprite& icon, std::string_view title) const;
  void Select(int index);
};

}  // namespace pluvenna
