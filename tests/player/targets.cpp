/*
 * Turns the names in a script into screen points. ReachText, ReachSlime and ReachOffer work out a
 * point and then ask PointerHandlerAt what a press there would meet, giving nothing if it is
 * something else. ReachButton takes its candidates and their centres from PressableButtons
 * instead. StateOfTheGame stands apart and writes the live records as JSON.
 */
#include "player/targets.h"

#include <fmt/format.h>

#include "core/game_manager.h"
#include "core/slime/slime_ctrl.h"
#include "core/slime/speak_heart_ui.h"
#include "data/slime_utility.h"
#include "engine/graphics/camera.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer.h"
#include "engine/ui/survey.h"
#include "engine/ui/text.h"
#include "player/player.h"
#include "services/security_manager.h"
#include "world/offers/floating_offer.h"

namespace pluvenna {
namespace {

// Matches the last name of the path against the node, then looks for the rest among its ancestors,
// which need not be adjacent. It goes on past an ancestor that fails, because a farther one of the
// same name may still fit the rest of the path.
bool LiesOnPath(const Node& node, std::string_view path) {
  const std::size_t slash = path.rfind('/');
  // Without a slash, npos + 1 wraps to 0 and the whole path is compared.
  if (node.name != path.substr(slash + 1)) return false;
  if (slash == path.npos) return true;
  for (const Node* above = node.Parent(); above; above = above->Parent()) {
    if (LiesOnPath(*above, path.substr(0, slash))) return true;
  }
  return false;
}

template <class Record>
std::string Member(const char* key, const Record& record) {
  return fmt::format("\"{}\":{}", key, SlimeUtility::ConvertDataString(key, record));
}

}  // namespace

bool TextIsVisible(std::string_view text) {
  const std::vector<VisibleLabel> labels = VisibleLabels();
  return std::any_of(labels.begin(), labels.end(),
                     [&](const auto& label) { return label.text.find(text) != text.npos; });
}

std::vector<Button*> ButtonsAt(std::string_view path) {
  std::vector<Button*> found;
  for (const Node* root : {&Engine::Instance->Scene(), &Engine::Instance->Persistent()}) {
    for (Button* button : root->GetAllInChildren<Button>()) {
      if (button->GetNode().ActiveInHierarchy() && LiesOnPath(button->GetNode(), path)) {
        found.push_back(button);
      }
    }
  }
  return found;
}

std::optional<Vec2> ReachButton(std::string_view path, std::optional<int> nth) {
  // The number counts through the active buttons, pressable or not, so a covered first button does
  // not turn the second into number 1.
  const std::vector<Button*> named = nth ? ButtonsAt(path) : std::vector<Button*>();
  // Guards the index below: with two buttons found, 0 and 3 are both turned away.
  if (nth && (*nth < 1 || *nth > std::ssize(named))) return std::nullopt;
  for (const auto& [button, center] : PressableButtons()) {
    if (nth ? button == named[*nth - 1] : LiesOnPath(button->GetNode(), path)) return center;
  }
  return std::nullopt;
}

std::optional<Vec2> ReachText(std::string_view text, int nth) {
  for (const auto& [label, shown, center] : VisibleLabels()) {
    const Button* button = label->GetNode().GetInParents<Button>();
    if (shown.find(text) == shown.npos || !button || !button->Enabled()) continue;
    // The count drops only once the label's own button proves to take the press, so covered labels
    // use up no number.
    if (PointerHandlerAt(center) == button && --nth == 0) return center;
  }
  return std::nullopt;
}

std::optional<Vec2> ReachSlime(int kind) {
  SlimeCtrl* const* slime =
      GameManager::Instance ? GameManager::Instance->mSlimeCtrl.Find(KeyOf(kind)) : nullptr;
  if (!slime) return std::nullopt;
  const SphereCollider& body = *(*slime)->inputCollider;
  // The collider's centre is in the node's own space and has to be brought into the world first.
  const Vec2 point = Camera::Main()->WorldToScreenPoint(body.GetNode().TransformPoint(body.center));
  const Component* reached = PointerHandlerAt(point);
  if (!reached || !Placement().clip.Contains(point)) return std::nullopt;
  const Node& bubble = GameManager::Instance->mSpeakHeartUi.at(KeyOf(kind))->GetNode();
  // A press on the bubble that belongs to this slime counts as reaching it, as does its collider.
  // Another slime in front does not.
  if (reached != &body && !reached->GetNode().IsUnder(bubble)) return std::nullopt;
  return point;
}

std::optional<Vec2> ReachOffer(std::string_view name) {
  const FloatingOffer* offer = GameManager::FindObjType<FloatingOffer>(name);
  if (!offer) return std::nullopt;
  const Vec2 point = Camera::Main()->WorldToScreenPoint(offer->GetNode().Position());
  // An offer is reached only through its own collider, at a point inside the placement's clip
  // area.
  if (PointerHandlerAt(point) != offer->collider || !Placement().clip.Contains(point)) return std::nullopt;
  return point;
}

std::string StateOfTheGame() {
  if (!GameManager::Instance) throw PlayError("no island is running");
  const GameManager& game = *GameManager::Instance;
  const SecurityManager& security = *SecurityManager::Instance;
  // The doubled braces print as single ones and enclose the six members as one object.
  return fmt::format(
      "{{{},{},{},{},{},{}}}", Member(DATA::USER, game.mUserInfoData), Member(DATA::SLIME, game.mSlime),
      Member(DATA::BUILDING, game.mBuilding), Member(DATA::ACTIVITY, game.mActivityData),
      Member(DATA::GAME_INFO, security.mGameInfoData), Member(DATA::SECURITY, security.mSecurityData));
}

}  // namespace pluvenna
