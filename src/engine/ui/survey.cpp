#include "engine/ui/survey.h"

#include "engine/ui/button.h"
#include "engine/ui/placement.h"
#include "engine/ui/pointer.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text.h"

namespace pluvenna {
namespace {

constexpr float kLeastVisibleAlpha = 0.05f;

// The centre first, then points towards the edges, for a button that is partly covered.
constexpr Vec2 kProbes[] = {{0.5f, 0.5f}, {0.5f, 0.9f}, {0.5f, 0.1f}, {0.1f, 0.5f}, {0.9f, 0.5f}};

Rect Unclipped(const Placement& place) { return place.CanvasBounds().Intersection(place.clip); }

}  // namespace

std::vector<VisibleLabel> VisibleLabels() {
  std::vector<VisibleLabel> labels;
  ForEachGraphic([&](Graphic& graphic, const Placement& place) {
    Text* label = dynamic_cast<Text*>(&graphic);
    if (!label || label->GetText().empty()) return;
    if (place.alpha * label->FadeAlpha() * label->color.a < kLeastVisibleAlpha) return;
    const Rect seen = Unclipped(place);
    // A label without a size is a point, and sets its text around it.
    if (seen.Contains(seen.min)) labels.push_back({label, WithoutTags(label->GetText()), seen.Center()});
  });
  return labels;
}

std::vector<PressableButton> PressableButtons() {
  std::vector<std::pair<Button*, Rect>> targets;
  ForEachGraphic([&](Graphic& graphic, const Placement& place) {
    Button* button = graphic.raycastTarget ? graphic.GetNode().GetInParents<Button>() : nullptr;
    if (button && button->Enabled() && !Unclipped(place).Empty()) {
      targets.emplace_back(button, Unclipped(place));
    }
  });

  std::vector<PressableButton> buttons;
  for (const auto& [button, area] : targets) {
    for (const Vec2 probe : kProbes) {
      if (!buttons.empty() && buttons.back().button == button) break;
      const Vec2 point = glm::mix(area.min, area.max, probe);
      if (PointerHandlerAt(point) == button) buttons.push_back({button, point});
    }
  }
  return buttons;
}

}  // namespace pluvenna
