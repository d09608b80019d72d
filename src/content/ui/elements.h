// The things that windows are made of, other than buttons: labels, pictures, surfaces, bars and lists.
#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "content/ui/style.h"
#include "content/ui/widget.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_list.h"
#include "shell/vell_text.h"

namespace pluvenna {

using LabelWidget = Widget<VellText>;
using ImageWidget = Widget<Image>;

// Give it a size, and it wraps and shrinks to stay inside. Without one it sets its text around its position.
LabelWidget Label(Node& parent, const TextStyle& textStyle, std::string_view text = {});

// A label that is as long as its text, up to `maxWidth`: for use in a Strip.
LabelWidget FittedLabel(Node& parent, const TextStyle& textStyle, float maxWidth, std::string_view text = {});

// A sprite stretched over the rectangle, which starts at the size the sprite was drawn at.
ImageWidget Picture(Node& parent, Sprite sprite);

// A sprite fitted into a square.
ImageWidget Icon(Node& parent, Sprite sprite, float size);

// An icon on a rounded wash of `tint`: the picture at the left of a row.
ImageWidget IconPlate(Node& parent, Sprite sprite, float size, Color tint);

// An icon before slowly turning rays: the picture of a reward.
ImageWidget RadiantIcon(Node& parent, Sprite sprite, float size, Color tint = style::kSun);

// A plain rounded rectangle. A radius of half its height or more makes a pill.
ImageWidget Plate(Node& parent, Color color, float radius = 28);

// The cream card with its soft shadow. It catches presses.
ImageWidget Card(Node& parent);

// A sunken sandy area on a card, to hold a list or to set a text apart.
ImageWidget Well(Node& parent);

// A dark area on a card, for white text.
ImageWidget Inset(Node& parent);

// Makes `node`, usually the root of a row prefab, a white card as wide as its list.
ImageWidget RowCard(Node& node, float height);

// A little flag with a caption, such as "SALE". Returns the flag; its label is `caption`.
ImageWidget Ribbon(Node& parent, Color tint, VellText*& caption);

// The pulsing red dot on a corner of `parent` that says something waits there. It starts hidden.
GroupWidget Badge(Node& parent);

// A white bubble that fits itself around its text, with the tip of its tail at its position.
LabelWidget SpeechBubble(Node& parent, const TextStyle& textStyle, float maxTextWidth);

struct BarWidget : Placeable<BarWidget> {
  Image* fill = nullptr;
  VellText* text = nullptr;
};

// Fill it with `fill->SetFillAmount`.
BarWidget ProgressBar(Node& parent, Color tint);

// Lines its active children up from left to right, gathered at `gravity`: 0 left, 0.5 centre, 1 right.
Widget<ListLayout> Strip(Node& parent, float spacing, float gravity = 0.5f);

// Stacks its active children from the top down, gathered at `gravity`: 0 top, 0.5 middle, 1 bottom.
Widget<ListLayout> Column(Node& parent, float spacing, float gravity = 0.5f);

struct ListWidget : Placeable<ListWidget> {
  ScrollList* list = nullptr;
  ListLayout* layout = nullptr;
  // The parent of the rows.
  Node* content = nullptr;
};

// A list in a well, which scrolls up and down. Set `layout->lanes` for a grid.
ListWidget ScrollView(Node& parent);

struct ConditionsWidget : Placeable<ConditionsWidget> {
  std::vector<Node*> needObj;
  std::vector<Image*> needIcon;
  std::vector<VellText*> needText;
};

// A dark inset with `count` unlock conditions, each a mark and a line of text. Allow 44 units to a line.
ConditionsWidget ConditionLines(Node& parent, int count);

// Endless small motions that draw the eye, while the node is active. They take the node's Animation.
void Pulse(Node& node, float amount = 0.12f, float seconds = 1.1f);
void Bob(Node& node, float height = 10, float seconds = 1.4f);
void Spin(Node& node, float seconds);

// Gives the node one squash and spring, which the returned call plays. It takes the node's Animation.
std::function<void()> Jiggle(Node& node);

}  // namespace pluvenna
