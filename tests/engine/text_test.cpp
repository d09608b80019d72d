/*
 * Checks text from markup to glyphs: parsing tags into letters, breaking and fitting lines, and
 * rasterizing characters. Expected widths are measured with the layout itself, so the line tests
 * do not depend on the metrics of a particular font.
 */
#include <gtest/gtest.h>

#include "engine/ui/font.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/text_layout.h"

namespace pluvenna {
namespace {

constexpr TextStyle kStyle{.size = 40};

// A room of zero sets no limit, so this is the natural width.
float WidthOf(std::string_view text) { return LayOutText(text, kStyle, {}).size.x; }

std::vector<std::u32string> Lines(const TextLayout& layout) {
  std::vector<std::u32string> lines;
  // No letter sits at infinity, so the first one opens a line and lines.back() is never called on
  // an empty list.
  float baseline = kInfinity;
  for (const SetLetter& letter : layout.letters) {
    if (letter.pen.y != baseline) lines.emplace_back();
    baseline = letter.pen.y;
    lines.back() += letter.character;
  }
  return lines;
}

TEST(RichText, TagsNestAndAnythingElseIsText) {
  const auto letters =
      ParseRichText("가<color=#FF000080>나<size=20><color=white>다</color></size>라</color></color>마");
  // The surplus closing tag at the end vanishes without a trace, while in the loop below malformed
  // tags stay as text.
  ASSERT_EQ(letters.size(), 5u);
  EXPECT_EQ(letters[1].color, Color::Bytes(255, 0, 0, 128));
  EXPECT_EQ(letters[2].color, kWhite);
  EXPECT_EQ(letters[2].size, 20);
  EXPECT_EQ(letters[3].color, letters[1].color);
  EXPECT_FALSE(letters[3].size || letters[4].color);

  for (const char* text : {">_<", "<color=#12>", "<color=red", "<size=>", "1 < 2 > 0"}) {
    EXPECT_EQ(WithoutTags(text), text);
  }
  // Broken UTF-8 is dropped: a stray byte, a three-byte letter cut short by the z, and another cut
  // short by the end. What remains is "a" and "z".
  EXPECT_EQ(ParseRichText("a\xFF\xEA\xB0z\xEA").size(), 2u);
}

TEST(TextLayout, BreaksBetweenWordsAndInsideOnlyWhereItMust) {
  const struct {
    const char* text;
    const char* longestLine;
    std::vector<std::u32string> lines;
  } cases[] = {{"오늘은 날씨가 좋아요", "오늘은 날씨", {U"오늘은", U"날씨가", U"좋아요"}},
               {"오늘은 날씨가 좋아", "오늘은 날씨가", {U"오늘은날씨가", U"좋아"}},
               {"하나\n둘", "하나 둘 셋", {U"하나", U"둘"}},
               {"日本語中文", "日本語", {U"日本語", U"中文"}},
               {"가나다라마", "가나", {U"가나", U"다라", U"마"}}};
  // Spaces at which words are set or broken yield no letters, hence the joined words in the second
  // case. Han and kana may break between any two characters, but a Korean word is split only when
  // it is wider than a whole line.
  for (const auto& [text, longestLine, lines] : cases) {
    EXPECT_EQ(Lines(LayOutText(text, kStyle, {WidthOf(longestLine), 0})), lines) << text;
  }
}

TEST(TextLayout, NarrowsASingleLineBeforeItShrinks) {
  const auto setIn = [](float width) { return LayOutText("해바라기 슬라임", kStyle.OneLine(), {width, 0}); };
  const float natural = setIn(0).size.x;
  // At 0.85 of the natural width squeezing the letters is enough; at 0.6 the size has to give way
  // too.
  for (const auto& [share, shrinks] : {std::pair{0.85f, false}, {0.6f, true}}) {
    const TextLayout layout = setIn(natural * share);
    const SetLetter& last = layout.letters.back();
    // The right edge of the last letter, with its advance squeezed as it is when set.
    EXPECT_LE(last.pen.x + GlyphAdvance(last.font, last.character) * last.size * last.squeeze,
              natural * share + 0.1f);
    EXPECT_EQ(layout.shrink < 1, shrinks);
  }
}

TEST(TextLayout, ShrinksOnlyWhatWouldOverflow) {
  constexpr Vec2 kRoom{260, 90};
  EXPECT_EQ(LayOutText("확인", kStyle, kRoom).shrink, 1);
  for (const TextStyle& style : {kStyle, kStyle.OneLine()}) {
    const TextLayout layout = LayOutText("아주 길어서 넘치는 설명 글입니다 정말로", style, kRoom);
    EXPECT_LT(layout.shrink, 1);
    EXPECT_TRUE(layout.size.x <= kRoom.x && layout.size.y <= kRoom.y);
    // The wrapping style must still use several lines after shrinking, and the other must stay on
    // one.
    EXPECT_EQ(layout.lineCount > 1, style.wrap);
  }
}

TEST(Font, DrawsEveryScriptOfTheGameAndNoBoxForTheRest) {
  for (const char32_t character : std::u32string(U"A7가똠뷁語简あ♥₩")) {
    const GlyphPicture plain = RasterizeGlyph(Font::Main, character, 40, 0);
    EXPECT_GT(plain.bitmap.size.x, 8) << static_cast<int>(character);
    EXPECT_GE(RasterizeGlyph(Font::Main, character, 40, 4).bitmap.size.x, plain.bitmap.size.x + 6);
  }
  // This is a private-use code point without a glyph, so it takes up no room and paints nothing.
  EXPECT_EQ(GlyphAdvance(Font::Main, U'\U0010FFFD'), 0);
  EXPECT_TRUE(RasterizeGlyph(Font::Main, U'\U0010FFFD', 40, 0).bitmap.pixels.empty());
}

}  // namespace
}  // namespace pluvenna
