/*
 * Finds installed fonts through fontconfig and turns their characters into white pictures with
 * FreeType. One shared Fonts object, made on first use, keeps the open faces and remembers which
 * face and glyph index serve each character. Measuring and drawing both go through its Find, so
 * they agree on when the fallback steps in.
 */
#include "engine/ui/font.h"

#include <fmt/format.h>
#include <fontconfig/fontconfig.h>
#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>

#include <cmath>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "base/user_error.h"

namespace pluvenna {
namespace {

// PostScript names, which Open looks up as they stand.
constexpr std::string_view kMainFont = "NanumSquareRoundB";
constexpr std::string_view kFallbackFont = "NotoSansCJKkr-Bold";

std::string_view PackageOf(std::string_view font) {
  return font == kMainFont ? "fonts-nanum" : "fonts-noto-cjk";
}

// FreeType counts in 64ths of a pixel.
FT_F26Dot6 Fixed(float pixels) { return std::lround(pixels * 64); }

// Calls the C library's own release function at the end of the scope, and skips it for null.
template <class T, auto Release>
using Held = std::unique_ptr<T, decltype([](T* held) { Release(held); })>;

class Fonts {
 public:
  struct Glyph {
    FT_Face face = nullptr;
    FT_UInt index = 0;
    // In ems: 0.5 means 12 pixels at a size of 24.
    float advance = 0;
  };

  static Fonts& Shared() {
    static Fonts fonts;
    return fonts;
  }

  // A Font is an index into `typefaces`. Open throws before anything is appended, so a failed load
  // leaves the list as it was.
  Font Load(std::string_view name) {
    for (std::size_t known = 0; known < typefaces.size(); ++known) {
      if (typefaces[known].name == name) return static_cast<Font>(known);
    }
    typefaces.push_back({std::string(name), Open(std::string(name))});
    return static_cast<Font>(typefaces.size() - 1);
  }

  Glyph Find(Font font, char32_t character) {
    const auto& glyphs = Of(font).glyphs;
    if (const auto known = glyphs.find(character); known != glyphs.end()) return known->second;
    Glyph glyph = Measure(font, character);
    // The glyph then carries the fallback's face, so callers must draw with that face and not with
    // the one of `font`.
    if (!glyph.face) glyph = Measure(Load(kFallbackFont), character);
    // Looked up again because Load may have grown `typefaces` and left `glyphs` dangling. A
    // character that neither font has is remembered too, with no face and no advance.
    return Of(font).glyphs[character] = glyph;
  }

  void Grow(FT_Glyph& glyph, float pixels) const {
    FT_Stroker stroker = nullptr;
    // FreeType returns 0 for success. Without a stroker the glyph keeps its plain shape.
    if (FT_Stroker_New(library.get(), &stroker)) return;
    FT_Stroker_Set(stroker, Fixed(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Replaces the glyph with its outer border, which lies `pixels` further out, and frees the old
    // one.
    FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
    FT_Stroker_Done(stroker);
  }

 private:
  struct Typeface {
    std::string name;
    FT_Face face = nullptr;
    // With the fallback's in place of those it lacks.
    std::unordered_map<char32_t, Glyph> glyphs;
  };

  Fonts() {
    FT_Library created = nullptr;
    if (FT_Init_FreeType(&created)) throw UserError("FreeType could not start. Run scripts/setup.");
    library.reset(created);
    // Loaded first, so it takes index 0. The library must be set by now, as Open uses it.
    Load(kMainFont);
  }

  Typeface& Of(Font font) { return typefaces[static_cast<std::size_t>(font)]; }

  // Listing, unlike matching, never substitutes another family.
  FT_Face Open(const std::string& name) const {
    const Held<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
    const Held<FcPattern, FcPatternDestroy> wanted(
        FcPatternBuild(nullptr, FC_POSTSCRIPT_NAME, FcTypeString, name.c_str(), nullptr));
    const Held<FcObjectSet, FcObjectSetDestroy> fields(FcObjectSetBuild(FC_FILE, FC_INDEX, nullptr));
    const Held<FcFontSet, FcFontSetDestroy> found(FcFontList(config.get(), wanted.get(), fields.get()));
    for (int i = 0; found && i < found->nfont; ++i) {
      FcChar8* file = nullptr;
      int index = 0;
      FT_Face face = nullptr;
      FcPatternGetString(found->fonts[i], FC_FILE, 0, &file);
      FcPatternGetInteger(found->fonts[i], FC_INDEX, 0, &index);
      // The first file that opens wins. `file` belongs to the pattern, so it is good only while
      // `found` lives.
      if (file && !FT_New_Face(library.get(), reinterpret_cast<const char*>(file), index, &face)) return face;
    }
    throw UserError(fmt::format("The font {} is missing. Install the package {}.", name, PackageOf(name)));
  }

  // The main typeface maps some rare syllables to empty outlines; those count as missing.
  Glyph Measure(Font font, char32_t character) {
    const FT_Face face = Of(font).face;
    const FT_UInt index = FT_Get_Char_Index(face, character);
    // Index 0 is the typeface's missing glyph. Unscaled loading gives the advance in font units,
    // hence the division by units_per_EM below.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE)) return {};
    if (font == Font::Main && character != U' ' && face->glyph->outline.n_points == 0) return {};
    return {face, index, static_cast<float>(face->glyph->advance.x) / face->units_per_EM};
  }

  Held<FT_LibraryRec_, FT_Done_FreeType> library;  // Owns the faces.
  std::vector<Typeface> typefaces;                 // By Font.
};

GlyphPicture ToPicture(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& coverage = glyph.bitmap;
  GlyphPicture picture{Bitmap({coverage.width, coverage.rows}), {glyph.left, glyph.top}};
  for (int y = 0; y < picture.bitmap.size.y; ++y) {
    for (int x = 0; x < picture.bitmap.size.x; ++x) {
      // The coverage becomes alpha. Rows lie `pitch` bytes apart, which can be more than the
      // width.
      picture.bitmap.At(x, y) = Pixel(255, 255, 255, coverage.buffer[y * coverage.pitch + x]);
    }
  }
  return picture;
}

}  // namespace

// Making the shared object opens the main font, so a missing one is reported here and not at the
// first letter.
void RequireFont() { Fonts::Shared(); }

Font LoadFont(std::string_view postScriptName) { return Fonts::Shared().Load(postScriptName); }

float GlyphAdvance(Font font, char32_t character) { return Fonts::Shared().Find(font, character).advance; }

GlyphPicture RasterizeGlyph(Font font, char32_t character, float size, float outline) {
  // A resolution of 0 below means 72 dpi, where a point is a pixel, so `size` counts pixels per
  // em.
  const Fonts::Glyph found = Fonts::Shared().Find(font, character);
  FT_Glyph glyph = nullptr;
  // Hinting would bend the typeface's round strokes, and differently at every size.
  if (!found.face || FT_Set_Char_Size(found.face, 0, Fixed(size), 0, 0) ||
      FT_Load_Glyph(found.face, found.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) ||
      FT_Get_Glyph(found.face->glyph, &glyph)) {
    return {};
  }
  if (outline > 0) Fonts::Shared().Grow(glyph, outline);
  // Success frees the outline and points `glyph` at the bitmap, while failure leaves the outline
  // in place. `rendered` therefore takes over only afterwards, and frees whichever is left.
  const bool failed = FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true);
  const Held<FT_GlyphRec, FT_Done_Glyph> rendered(glyph);
  return failed ? GlyphPicture{} : ToPicture(*reinterpret_cast<FT_BitmapGlyph>(glyph));
}

}  // namespace pluvenna
