// The label of every window and bubble. It remembers where its text came from, so that it can render it
// again when the language changes. Screens format it through SingleFormat and MultiFormat, below.
#pragma once

#include <string>
#include <vector>

#include "base/text_format.h"
#include "engine/ui/text.h"
#include "shell/label_list.h"

namespace pluvenna {

class VellText : public Text, public IMultiLangText {
 public:
  void SetText(std::string_view value) override;

  // The arguments are shown as they are, so a pattern such as "{0:#,##0}" applies to them.
  void SetFormatText(std::string_view format, std::vector<FormatArg> args);

  // Each argument is turned into a text and translated first, so patterns have no effect.
  void SetFormatFullText(std::string_view format, std::vector<FormatArg> args);

  void ReLoadText() override;
  bool IsLabelEnabled() const override { return Enabled(); }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Record(std::string_view source, std::vector<FormatArg> args, bool translate);

  std::string inputStr;
  std::vector<FormatArg> fArg;  // Empty for a plain text.
  bool translateArgs = false;
};

inline namespace TextExtension {

template <class... Args>
void SingleFormat(VellText* label, std::string_view format, const Args&... args) {
  label->SetFormatText(format, {FormatArg(args)...});
}

template <class... Args>
void MultiFormat(VellText* label, std::string_view format, const Args&... args) {
  label->SetFormatFullText(format, {FormatArg(args)...});
}

inline void SetFormatText(VellText* label, std::string_view format, std::vector<FormatArg> args) {
  label->SetFormatText(format, std::move(args));
}

}  // namespace TextExtension
}  // namespace pluvenna
