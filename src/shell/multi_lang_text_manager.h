// Texts from one file for each language: "lang_ko.lang" and its kin, with a `key=value` on each line.
// The game's own interface is not translated and does not use it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "base/table.h"
#include "engine/scene/single.h"
#include "engine/ui/font.h"
#include "shell/label_list.h"

namespace pluvenna {

// The font that suits each language. Making one opens them.
struct FONT_DATA {
  Font KO = Load("Font/NotoSansCJKkr-Bold");
  Font EN = KO;
  Font ZH_CHT = Load("Font/NotoSansCJKsc-Bold");
  Font ZH_CHS = ZH_CHT;
  Font JP = Load("Font/NotoSansCJKjp-Bold");

 private:
  static Font Load(const std::filesystem::path& resource) { return LoadFont(resource.filename().string()); }
};

class MultiLangTextManager : public Component, public Single<MultiLangTextManager> {
 public:
  enum class Language { ko, en, zh_cht, zh_chs, jp };

  // Made on first use.
  static MultiLangTextManager& Get();

  Language CurrentLanguage() const { return language; }
  Font CurrentFont() const;

  // Throws a UserError, and stays with the present language, when the new one has no file.
  void ChangeLanguage(Language next);

  std::optional<std::string> GetText(std::string_view key) const;

  void AddText(IMultiLangText& text) { labels.Add(text); }
  void RemoveText(IMultiLangText& text) { labels.Remove(text); }

 private:
  void Awake() override;
  Table<std::string> Load(Language wanted) const;

  FONT_DATA fonts;
  std::filesystem::path folder;
  Language language = Language::ko;
  Table<std::string> texts;
  LabelList labels;
};

// Counts the labels that a translator would have to deal with.
class TextToLocalizing : public Component {
 public:
  void Action() const;
};

}  // namespace pluvenna
