/*
 * Keeps the overlay up by two counts: requests still waiting, and results being held back. A timed
 * Hide moves one from the first count to the second, and when its delay ends it runs the callback
 * and then HideAction, which deactivates the node once both counts are zero.
 */
#include "services/server_loading_ui.h"

#include "engine/scene/time.h"
#include "engine/ui/rect_transform.h"
#include "protocol/replies.h"

namespace pluvenna {
namespace {

constexpr float kDegreesPerSecond = 20;

}  // namespace

void ServerLoadingUi::Show() {
  ++openRequests;
  GetNode().SetActive(true);
}

void ServerLoadingUi::Hide(float time, std::function<void(bool)> callback, bool result) {
  // A purchase from an earlier run is reported without a Show.
  if (openRequests > 0) --openRequests;
  ++pendingHides;
  Invoke(time, [this, callback = std::move(callback), result] {
    // The callback runs before HideAction, so a Show made inside it is already counted and the
    // overlay stays up without a flicker.
    if (callback) callback(result);
    HideAction();
  });
}

void ServerLoadingUi::Hide(float time, PostCallback callback, bool result,
                           std::vector<PostInfoItemArray> data) {
  const auto withMail = [callback = std::move(callback), data = std::move(data)](bool success) {
    if (callback) callback(success, data);
  };
  Hide(time, withMail, result);
}

void ServerLoadingUi::HideAction() {
  if (--pendingHides == 0 && openRequests == 0) Hide();
}

void ServerLoadingUi::Hide() { GetNode().SetActive(false); }

void ServerLoadingUi::Update() {
  const Quat step = Euler(0, 0, kDegreesPerSecond * Time::Delta());
  for (const RectTransform* mark : rotateText) {
    // Normalizing every frame keeps rounding errors from building up in the rotation.
    mark->GetNode().SetLocalRotation(glm::normalize(mark->GetNode().LocalRotation() * step));
  }
}

}  // namespace pluvenna
