/*
 * Checks that a label reloads whatever was last written to it, formatted or plain, and that a
 * change of the current font reaches it only with its next text.
 */
#include "shell/vell_text.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "shell/language_manager.h"
#include "shell/multi_lang_text_manager.h"

namespace pluvenna {
namespace {

TEST(VellText, RendersAgainFromWhatWasLastWritten) {
  Engine engine;
  VellText* label = &engine.Scene().AddChild().Add<VellText>();
  const auto reloaded = [&] {
    label->ReLoadText();
    return label->GetText();
  };

  SingleFormat(label, "{0:#,##0}", 1234567);
  EXPECT_EQ(reloaded(), "1,234,567");
  // The expected text has no separator in 1234, unlike SingleFormat's above, and the reload must
  // repeat it so.
  MultiFormat(label, "{0} {1:#,##0}", "보석", 1234);
  EXPECT_EQ(reloaded(), "보석 1234");
  // Braces in plain text are no placeholder: nothing of the earlier format may fill them in.
  label->SetText("MAX {0}");
  EXPECT_EQ(reloaded(), "MAX {0}");
  label->SetText("");
  EXPECT_EQ(reloaded(), "");
}

TEST(VellText, TakesTheLanguagesFontWithItsNextText) {
  Engine engine;
  VellText& label = engine.Scene().AddChild().Add<VellText>();
  label.SetText("Wind");
  const float ownWidth = label.PreferredSize().x;

  LanguageManager::currentFont = FONT_DATA().JP;
  EXPECT_EQ(label.PreferredSize().x, ownWidth);
  label.SetText("Wind");
  // Reset before measuring, so the new width can only come from the font that SetText took.
  LanguageManager::currentFont.reset();
  EXPECT_NE(label.PreferredSize().x, ownWidth);
}

}  // namespace
}  // namespace pluvenna
