// Canvases and the frames of windows. Including this brings in the whole interface kit:
//
//   auto [window, card] = Dialog<NoticePop>(canvas, {.name = "noticePop", .width = 820, .height = 520});
//   window.descText = Label(card, style::kBody).Filling({60, 60, 60, 190});
//   PillButton(card, "okButton", StringData::CONFIRM, style::kGreen).AtBottom(48).OnClick(window,
//   &NoticePop::Close);
#pragma once

#include "content/ui/buttons.h"
#include "engine/ui/canvas.h"

namespace pluvenna {

// A new canvas. Its node has a CanvasGroup too, for fading all of it.
Node& AddCanvas(Node& parent, std::string name, int sortOrder);

// Darkens everything behind it and keeps presses from it.
ImageWidget Backdrop(Node& parent, Color color = style::kDim);

// The banner across the top edge of a card. Keep style::kTitleRoom free below it.
LabelWidget Title(Node& card, std::string_view text, Color tint = style::kRose);

// Makes the node spring up to its size whenever it is activated.
void PopIn(Node& node);

// A hidden FadeBehaviour window of type T that fills `parent` and has no look of its own: a menu panel.
template <class T>
T& Panel(Node& parent, std::string name) {
  Node& node = Group(parent, std::move(name)).Filling().Hidden();
  T& window = node.Add<T>();
  window.canvas = &node.Add<CanvasGroup>();
  return window;
}

struct DialogShape {
  std::string name;
  float width = 860;
  float height = 640;
};

template <class T>
struct DialogParts {
  T& window;
  Node& card;
};

// A backdrop, and a card in the middle of it that pops in.
Node& DialogCard(Node& window, Vec2 size);

// A hidden pop-up window. Of two on one canvas, the one that was built later lies on top.
template <class T>
DialogParts<T> Dialog(Node& canvas, DialogShape shape) {
  T& window = Panel<T>(canvas, std::move(shape.name));
  return {window, DialogCard(window.GetNode(), {shape.width, shape.height})};
}

// A dialog that takes most of the screen, for a long list.
template <class T>
DialogParts<T> LargeDialog(Node& canvas, std::string name) {
  return Dialog<T>(canvas, {.name = std::move(name), .width = 1020, .height = 1600});
}

}  // namespace pluvenna
