// Shows the sheet that stands in for the store's own purchase screens on a desktop. It lives for the whole
// run of the application.
#pragma once

#include "engine/scene/component.h"

namespace pluvenna {

class Image;
class VellText;

class StoreSheetUi : public Component {
 public:
  Node* sheet = nullptr;
  Image* icon = nullptr;
  VellText* title = nullptr;
  VellText* price = nullptr;

  void Accept();
  void Cancel();

 private:
  void Awake() override;
  void Refresh();
};

}  // namespace pluvenna
