// A picture that the interface can show. A cheap value: copies share the picture. Main thread only.
#pragma once

#include <functional>
#include <glm/vec2.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace pluvenna {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

class Sprite {
 public:
  using Painter = std::function<TexturePtr()>;

  // The margins that keep their size when a sliced image is stretched, in canvas units.
  struct Border {
    float left = 0, top = 0, right = 0, bottom = 0;
  };

  // No picture: an image without one is a plain rectangle of its colour.
  Sprite() = default;

  // The picture defined under `name`, or else the drawing assets/sprites/NAME.svg. Nothing is read or
  // painted until it is first drawn. An empty name is no picture.
  Sprite(const std::string& name);
  Sprite(const char* name) : Sprite(std::string(name)) {}

  explicit Sprite(TexturePtr texture);

  // Gives `name` to a picture that is made by code, such as an icon rendered from a model. `painter` is
  // asked whenever the sprite is about to be drawn, until it answers with a texture. A window asks ahead of
  // time, so that a list of such pictures opens without a stumble.
  static Sprite Define(const std::string& name, Painter painter);

  explicit operator bool() const { return source != nullptr; }
  bool operator==(const Sprite&) const = default;

  // Empty for a sprite that was made from a texture.
  std::string_view Name() const;

  // Loads the picture and tells whether there is one. A missing drawing is logged once.
  bool Ready() const;

  // The size it was designed at. This and the rest are empty unless it is Ready.
  glm::vec2 Size() const;

  // From the drawing's attribute data-border="left top right bottom".
  Border Slices() const;

  // The drawing's text; empty for a texture.
  std::string_view Svg() const;

  // Null for a drawing.
  TexturePtr Pixels() const;

 private:
  struct Source;

  std::shared_ptr<Source> source;
};

}  // namespace pluvenna
