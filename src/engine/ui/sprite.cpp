/*
 * Resolves a sprite to a texture or to the text of an SVG drawing, on demand. Sprites hold a
 * shared Source, and the accessors go through Ready, which has the Source load itself before
 * anything is read from it. Named sources stay in a static map, so equal names lead to the same
 * record.
 */
#include "engine/ui/sprite.h"

#include <sstream>
#include <unordered_map>
#include <utility>

#include "base/assets.h"
#include "base/log.h"
#include "base/user_error.h"
#include "engine/graphics/graphics_device.h"
#include "engine/graphics/texture.h"

namespace pluvenna {
namespace {

// Reads on from the opening quote of the first attribute of that name, which is the root element's.
std::istringstream Attribute(const std::string& svg, std::string_view name) {
  // The leading blank keeps "width" from matching inside "stroke-width".
  const std::string opening = fmt::format(" {}=\"", name);
  const size_t found = svg.find(opening);
  return std::istringstream(found == std::string::npos ? "" : svg.substr(found + opening.size()));
}

}  // namespace

// The record behind all copies of a sprite. It is filled from a given texture, a painter or a
// drawing, tried in that order.
struct Sprite::Source {
  void ReadDrawing() {
    try {
      svg = ReadAsset("sprites/" + name + ".svg");
    } catch (const UserError& error) {
      LogError("{}", error.what());
    }
    Attribute(svg, "width") >> size.x;
    Attribute(svg, "height") >> size.y;
    Attribute(svg, "data-border") >> border.left >> border.top >> border.right >> border.bottom;
  }

  void Load() {
    if (texture) return;
    if (painter) {
      texture = painter();
      if (texture) size = texture->Size();
    } else if (!std::exchange(looked, true)) {
      ReadDrawing();
    }
  }

  std::string name;
  Painter painter;
  TexturePtr texture;
  std::string svg;
  glm::vec2 size{};
  Border border;
  bool looked = false;
};

Sprite::Sprite(const std::string& name) {
  static std::unordered_map<std::string, std::shared_ptr<Source>> named;
  if (name.empty()) return;
  std::shared_ptr<Source>& known = named[name];
  if (!known) known = std::make_shared<Source>(Source{.name = name});
  source = known;
}

Sprite::Sprite(TexturePtr texture) {
  if (texture) source = std::make_shared<Source>(Source{.texture = texture, .size = texture->Size()});
}

Sprite Sprite::Define(const std::string& name, Painter painter) {
  // Overwriting the record in place also gives the new picture to sprites made earlier under this
  // name.
  Sprite sprite(name);
  *sprite.source = {.name = name, .painter = std::move(painter)};
  if (GraphicsDevice::Instance) GraphicsDevice::Instance->Anticipate([sprite](DrawList&) { sprite.Ready(); });
  return sprite;
}

std::string_view Sprite::Name() const { return source ? source->name : std::string_view(); }

bool Sprite::Ready() const {
  if (source) source->Load();
  // A drawing that failed to load, or that lacks a width or height, keeps a zero there and counts
  // as no picture.
  return source && source->size.x > 0 && source->size.y > 0;
}

glm::vec2 Sprite::Size() const { return Ready() ? source->size : glm::vec2(0); }
Sprite::Border Sprite::Slices() const { return Ready() ? source->border : Border{}; }
std::string_view Sprite::Svg() const { return Ready() ? source->svg : std::string_view(); }
TexturePtr Sprite::Pixels() const { return Ready() ? source->texture : nullptr; }

}  // namespace pluvenna
