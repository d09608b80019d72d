/*
 * The setters store source, arguments and mode through Record, and ReLoadText renders from that
 * store alone, so it can be repeated at will. Enabling adds the label to LanguageManager's list
 * and disabling takes it off again.
 */
#include "shell/vell_text.h"

#include "shell/language_manager.h"

namespace pluvenna {

void VellText::SetText(std::string_view value) { Record(value, {}, false); }

void VellText::SetFormatText(std::string_view format, std::vector<FormatArg> args) {
  Record(format, std::move(args), false);
}

void VellText::SetFormatFullText(std::string_view format, std::vector<FormatArg> args) {
  Record(format, std::move(args), true);
}

void VellText::Record(std::string_view source, std::vector<FormatArg> args, bool translate) {
  inputStr = source;
  fArg = std::move(args);
  translateArgs = translate;
  ReLoadText();
}

void VellText::ReLoadText() {
  if (LanguageManager::currentFont) SetFont(*LanguageManager::currentFont);
  // Without arguments the text bypasses FormatWith, so it isn't treated as a pattern.
  if (fArg.empty()) return Text::SetText(LanguageManager::GetText(inputStr));
  std::vector<FormatArg> translated;
  if (translateArgs) {
    for (const FormatArg& arg : fArg) translated.emplace_back(LanguageManager::GetText(arg.ToString()));
  }
  Text::SetText(FormatWith(LanguageManager::GetText(inputStr), translateArgs ? translated : fArg));
}

void VellText::OnEnable() {
  LanguageManager::AddText(*this);
  // Catches up on a language change made while the label was off the list.
  ReLoadText();
}

void VellText::OnDisable() { LanguageManager::RemoveText(*this); }

}  // namespace pluvenna
