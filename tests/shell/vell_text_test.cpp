#include "shell/vell_text.h"

#include <gtest/gtest.h>

#include "engine/scene/engine.h"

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
  MultiFormat(label, "{0} {1:#,##0}", "보석", 1234);
  EXPECT_EQ(reloaded(), "보석 1234");
  label->SetText("MAX {0}");
  EXPECT_EQ(reloaded(), "MAX {0}");
  label->SetText("");
  EXPECT_EQ(reloaded(), "");
}

}  // namespace
}  // namespace pluvenna
