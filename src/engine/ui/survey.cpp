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

struct Catcher {
  Graphic* graphic;
  Placement place;
};

// Most buttons lie behind a window. Ruling them out here spares a walk of the whole interface for each.
bool PlainlyCovered(const Button& button, Vec2 point, const std::vector<Catcher>& catchers) {
  const auto top = std::find_if(catchers.rbegin(), catchers.rend(), [&](const Catcher& each) {
    return each.place.takesPresses && !each.graphic->opening && each.place.Covers(point);
  });
  return top != catchers.rend() && top->graphic->GetNode().GetInParents<Button>() != &button;
}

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
  std::vector<Catcher> catchers;
  ForEachGraphic([&](Graphic& graphic, const Placement& place) {
    if (graphic.raycastTarget) catchers.push_back({&graphic, place});
  });

  std::vector<PressableButton> buttons;
  for (const auto& [graphic, place] : catchers) {
    Button* button = graphic->GetNode().GetInParents<Button>();
    const Rect area = Unclipped(place);
    if (!button || !button->Enabled() || area.Empty()) continue;
    for (const Vec2 probe : kProbes) {
      if (!buttons.empty() && buttons.back().button == button) break;
      const Vec2 point = glm::mix(area.min, area.max, probe);
      if (PlainlyCovered(*button, point, catchers)) continue;
      if (PointerHandlerAt(point) == button) buttons.push_back({button, point});
    }
  }
  return buttons;
}

}  // namespace pluvenna
