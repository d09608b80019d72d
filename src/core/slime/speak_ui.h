// A speech bubble: one line, for a while, in a shape drawn at random. Each slime has one from the pool;
// InGameCanvas places it and counts its time down.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"

namespace pluvenna {

class RectTransform;
class VellText;

class SpeakUi : public Component {
 public:
  // How long anything that a slime says stays up.
  static constexpr float kLineSeconds = 1.5f;

  int slimeIndex = 0;
  std::string slimeStringIndex;
  bool isShow = false;
  float timer = 0;

  RectTransform* rect = nullptr;
  // The shapes, and the label of each.
  std::vector<Node*> speakObj;
  std::vector<VellText*> desc;

  void Initialize(std::string_view /*description*/) { Hide(); }
  void Show(std::string_view description, float time);
  // Shows the shapes as they are.
  void Show();
  void Hide();
};

}  // namespace pluvenna
