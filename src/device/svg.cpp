/*
 * Renders SVG text to an RGBA bitmap through SDL_image. Resized first rewrites the root tag so
 * that the drawing itself asks for the wanted size, then RasterizeSvg loads the result from memory
 * and copies its pixels out. Attributes are found by plain text search, not by an XML parser.
 */
#include "device/svg.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <memory>

#include "base/user_error.h"

namespace pluvenna {
namespace {

constexpr std::size_t kNowhere = std::string_view::npos;

[[noreturn]] void Reject() {
  throw UserError("A sprite is not a readable SVG drawing; reinstall the game's assets.");
}

// Where the value of an attribute begins.
std::size_t FindValue(std::string_view tag, std::string_view name) {
  const std::size_t found = tag.find(fmt::format("{}=", name));
  // Skips the equals sign and the opening quote: in <svg width="24"> the name " width" is found at
  // 4, and its value begins at 4 + 6 + 2 = 12.
  return found == kNowhere ? kNowhere : std::min(found + name.size() + 2, tag.size());
}

float NumberIn(std::string_view tag, std::string_view name) {
  const std::size_t value = FindValue(tag, name);
  if (value == kNowhere) Reject();
  float number = 0;
  // Stops at the first character that is not part of a number, so "24px" reads as 24.
  std::from_chars(tag.data() + value, tag.data() + tag.size(), number);
  return number;
}

// The loader would keep the drawing's shape and round its size. It lets a later attribute overrule an
// earlier one, so these are added at the end of the root tag.
std::string Resized(std::string_view svg, glm::ivec2 size) {
  const std::size_t begin = svg.find("<svg");
  // A search from kNowhere finds nothing either, so one check covers both failures.
  const std::size_t end = svg.find('>', begin);
  if (end == kNowhere) Reject();

  const std::string_view tag = svg.substr(begin, end - begin);
  std::string added = fmt::format(R"( width="{}" height="{}" preserveAspectRatio="none")", size.x, size.y);
  // Without a viewBox only the canvas would grow, not the shapes. A drawing of 24 by 24 gets "0 0
  // 24 24", which stretches it to the new size. The leading space keeps "stroke-width" from
  // matching.
  if (FindValue(tag, "viewBox") == kNowhere) {
    added += fmt::format(R"( viewBox="0 0 {} {}")", NumberIn(tag, " width"), NumberIn(tag, " height"));
  }
  // In a self-closing tag the attributes must go before the slash.
  return std::string(svg).insert(tag.ends_with('/') ? end - 1 : end, added);
}

}  // namespace

Bitmap RasterizeSvg(std::string_view svg, glm::ivec2 size) {
  if (size.x <= 0 || size.y <= 0) return {};
  const std::string resized = Resized(svg, size);
  // SDL reads the string in place, so `resized` has to outlive `source`.
  const std::unique_ptr<SDL_RWops, decltype(&SDL_RWclose)> source(
      SDL_RWFromConstMem(resized.data(), static_cast<int>(resized.size())), SDL_RWclose);
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(IMG_LoadSVG_RW(source.get()),
                                                                         SDL_FreeSurface);
  if (!surface) Reject();

  Bitmap bitmap(size);
  // The smaller of both sizes keeps the copy inside both pixel arrays.
  SDL_ConvertPixels(std::min(surface->w, size.x), std::min(surface->h, size.y), surface->format->format,
                    surface->pixels, surface->pitch, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                    size.x * sizeof(Pixel));
  return bitmap;
}

}  // namespace pluvenna
