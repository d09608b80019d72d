// The kit's buttons. All of them dip under the finger. `name` is the node's, which play scripts tap by.
#pragma once

#include "content/ui/elements.h"
#include "engine/ui/button.h"

namespace pluvenna {

template <class Self>
struct Pressable : Placeable<Self> {
  using Placeable<Self>::Placeable;

  operator Button*() const { return button; }

  // `action` is a method of `owner`, or anything callable.
  template <class Owner, class Action>
  Self OnClick(Owner& owner, Action action) const {
    button->clicked.Subscribe(owner, std::move(action));
    return this->Me();
  }

  Button* button = nullptr;
  // The coloured sprite, which a controller may swap for another face. Null on a bare button.
  Image* face = nullptr;
  // Dips with the button, and lies above the lower lip: the parent for whatever else it shows.
  Node* content = nullptr;
};

// Only the parts that its kind of button has are set.
struct ButtonWidget : Pressable<ButtonWidget> {
  using Pressable::Pressable;

  Image* icon = nullptr;
  VellText* caption = nullptr;
};

// Invisible, with whatever is put in its `content`. Size it to the area that takes the press.
ButtonWidget BareButton(Node& parent, std::string name);

// Only a face.
ButtonWidget FaceButton(Node& parent, std::string name, Sprite face);

// A face with a caption; 360 by 120.
ButtonWidget PillButton(Node& parent, std::string name, std::string_view caption, Sprite face);

// A face with an icon beside its caption; 420 by 120.
ButtonWidget PillButton(Node& parent, std::string name, Sprite icon, std::string_view caption, Sprite face);

// A square face with an icon, as in the top bar.
ButtonWidget IconButton(Node& parent, std::string name, Sprite icon, Sprite face = style::kCream,
                        float size = 124);

// A face with an icon above its caption, as in the settings; 260 by 220.
ButtonWidget TileButton(Node& parent, std::string name, Sprite icon, std::string_view caption, Sprite face);

// The red cross on a card's upper right corner, named "closeButton".
ButtonWidget CloseButton(Node& card);

// A pill for a Strip of tabs. Its face is white, so that a tint or another face can mark the chosen one.
ButtonWidget TabButton(Node& parent, std::string name, Sprite icon, std::string_view caption);

// One of the things that a button can show in turn: a caption over an icon and a value.
struct ButtonFace {
  Node* obj = nullptr;
  VellText* caption = nullptr;
  Image* icon = nullptr;
  VellText* value = nullptr;
};

// Adds such a face to a button's `content`. With no icon, `icon` stays null. It is laid out for the
// content's present width, so size the button first.
ButtonFace AmountFace(Node& content, Sprite icon, std::string_view caption = {});

// Adds a face with an icon over a caption, and no value.
ButtonFace StateFace(Node& content, Sprite icon, std::string_view caption = {});

// The three faces of a row's button, of which the controller shows one. The price shows at first.
struct PriceButtonWidget : Pressable<PriceButtonWidget> {
  using Pressable::Pressable;

  ButtonFace goods;
  ButtonFace normal;  // Only a caption.
  ButtonFace lock;
};

PriceButtonWidget PriceButton(Node& parent, std::string name, Vec2 size = {280, 140});

}  // namespace pluvenna
