/*
 * Converts between bitmaps and PNG bytes in memory through libpng's simplified API. Both
 * directions work on a PngImage, whose destructor releases libpng's state on every way out.
 */
#include "base/png.h"

#include <png.h>

#include <glm/ext/vector_uint3_sized.hpp>
#include <stdexcept>

namespace pluvenna {
namespace {

// Downloaded pictures are decoded too, and a few forged bytes could otherwise ask for gigabytes.
constexpr png_uint_32 kLongestSide = 8192;

// libpng requires the structure to be zeroed and its version set before use.
struct PngImage : png_image {
  PngImage() : png_image{} { version = PNG_IMAGE_VERSION; }
  ~PngImage() { png_image_free(this); }
};

std::vector<glm::u8vec3> WithoutAlpha(const Bitmap& bitmap) {
  std::vector<glm::u8vec3> colors;
  colors.reserve(bitmap.pixels.size());
  for (const Pixel& pixel : bitmap.pixels) colors.emplace_back(pixel);
  return colors;
}

std::string Encode(glm::ivec2 size, png_uint_32 format, const void* pixels) {
  PngImage image;
  image.width = size.x;
  image.height = size.y;
  image.format = format;
  // An upper bound, so one write is enough. The call then sets `length` to the bytes really used,
  // and the string is cut to that.
  png_alloc_size_t length = PNG_IMAGE_PNG_SIZE_MAX(image);
  std::string bytes(length, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &length, 0, pixels, 0, nullptr)) {
    throw std::runtime_error(std::string("Cannot encode a PNG: ") + image.message);
  }
  bytes.resize(length);
  bytes.shrink_to_fit();
  return bytes;
}

}  // namespace

std::string EncodePng(const Bitmap& bitmap, PngChannels channels) {
  if (channels == PngChannels::Rgba) return Encode(bitmap.size, PNG_FORMAT_RGBA, bitmap.pixels.data());
  // The temporary vector lives until Encode returns, so the pointer stays valid.
  return Encode(bitmap.size, PNG_FORMAT_RGB, WithoutAlpha(bitmap).data());
}

std::optional<Bitmap> DecodePng(std::string_view bytes) {
  PngImage image;
  if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size())) return std::nullopt;
  // Only the header has been read so far. Checking before the bitmap is allocated caps the pixels
  // at 8192 x 8192 x 4 bytes, or 256 MiB.
  if (image.width > kLongestSide || image.height > kLongestSide) return std::nullopt;
  // Makes libpng convert whatever the file holds to four channels, to match Bitmap.
  image.format = PNG_FORMAT_RGBA;
  Bitmap bitmap(glm::ivec2(image.width, image.height));
  if (!png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr)) return std::nullopt;
  return bitmap;
}

}  // namespace pluvenna
