// The island's overlay for waiting on the server. It also holds a request's result back for a moment, so that
// a quick reply does not make it flicker.
#pragma once

#include <functional>
#include <vector>

#include "engine/scene/component.h"

namespace pluvenna {

struct PostInfoItemArray;
class RectTransform;

class ServerLoadingUi : public Component {
 public:
  using PostCallback = std::function<void(bool success, const std::vector<PostInfoItemArray>& mail)>;

  // The marks that turn while it is shown.
  std::vector<RectTransform*> rotateText;

  // Shown until every Show has had its Hide.
  void Show();

  // Calls back once after `time` seconds, then hides. The callback may be empty.
  void Hide(float time, std::function<void(bool success)> callback = {}, bool result = false);
  void Hide(float time, PostCallback callback, bool result, std::vector<PostInfoItemArray> data);

 private:
  void Update() override;
  void HideAction();
  void Hide();

  int openRequests = 0;
  int pendingHides = 0;
};

}  // namespace pluvenna
