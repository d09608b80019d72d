// The language setting. The interface itself is Korean in every language: the setting chooses the topic of
// push messages and the wording of mail. One lives for the whole run of the application.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "base/text_format.h"
#include "engine/scene/single.h"
#include "engine/ui/font.h"
#include "shell/label_list.h"

namespace pluvenna {

enum class LANGUAGE { KOREA, ENGLISH, JAPAN, CHINA };

class LanguageManager : public Component, public Single<LanguageManager> {
 public:
  // When it is set, every label takes it with its next text.
  static inline std::optional<Font> currentFont;

  bool initialized = false;
  LANGUAGE curruntLanguage = LANGUAGE::KOREA;

  // Made on first use, if no scene has brought one.
  static LanguageManager& Get();

  void ChangeLanguage(LANGUAGE lang);

  // Where a translation would be looked up.
  static std::string_view GetText(std::string_view code) { return code; }
  static std::string_view Text(std::string_view code) { return code; }

  template <class... Values>
  static std::string StringFormat(std::string_view format, const Values&... values) {
    return Format(format, values...);
  }

  // A label is listed while it is enabled, whether or not there is a manager yet.
  static void AddText(IMultiLangText& text) { textList.Add(text); }
  static void RemoveText(IMultiLangText& text) { textList.Remove(text); }
  static void LanguageInitialized() { textList.Reload(); }

 private:
  void Awake() override;
  void Start() override { LanguageInitialized(); }
  void AdoptSystemLanguage();
  void StoreLanguage() const;

  static inline LabelList textList;
};

}  // namespace pluvenna
