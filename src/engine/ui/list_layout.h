// The layouts that size and position nodes by their contents.
#pragma once

#include "engine/ui/placement.h"

namespace pluvenna {

class Text;

enum class Axis { Horizontal, Vertical };

// Lines the node's active children up in sibling order, from the left or from the top. Each keeps its
// length, and across the line its own anchors and position, so a row may stretch to the list's width.
class ListLayout : public LayoutElement {
 public:
  Axis axis = Axis::Vertical;
  float spacing = 0;
  float padding = 0;  // Before the first child and after the last.
  // More than one makes a grid: that many children share each place, spread evenly across the line.
  int lanes = 1;
  // The node takes the length of its contents. Otherwise they gather at `gravity`, from 0 at the start of
  // the node to 1 at its end.
  bool fitsContents = true;
  float gravity = 0;

  void Arrange() override;
};

// Gives its node the size of a label's text, plus a margin on every side: a bubble around a line of speech.
class TextFitter : public LayoutElement {
 public:
  Text* text = nullptr;  // On this node or below it.
  Vec2 margin{};
  Vec2 minSize{};
  float maxTextWidth = 0;  // Longer text wraps, or shrinks if its style has one line; 0 sets no limit.

  void Arrange() override;
};

}  // namespace pluvenna
