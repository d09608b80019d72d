/*
 * Keeps one language's texts in a table and looks them up by key. Awake picks the language, from
 * the stored setting or else from the device, and reads its file. ChangeLanguage later swaps the
 * table, stores the choice and has the registered labels reload.
 */
#include "shell/multi_lang_text_manager.h"

#include <sstream>

#include "base/files.h"
#include "base/log.h"
#include "base/text_format.h"
#include "base/user_error.h"
#include "engine/ui/text.h"
#include "platform/platform.h"
#include "shell/first_use.h"

namespace pluvenna {
namespace {

using Language = MultiLangTextManager::Language;

constexpr const char* kLanguageSetting = "langCode";
// In the order of Language, as is the font list in CurrentFont. The settings store the same
// number, so a new order would change the language of players who have already chosen.
constexpr std::array kCodes{"ko", "en", "zh-cht", "zh-chs", "jp"};

Language DefaultLanguage() {
  switch (Platform::Instance->device.language) {
    case SystemLanguage::English: return Language::en;
    case SystemLanguage::Chinese: return Language::zh_chs;
    case SystemLanguage::ChineseTraditional: return Language::zh_cht;
    default: return Language::ko;
  }
}

// Text of nothing but blanks comes out empty: the min caps npos at the size, and npos + 1 wraps
// round to 0. Taking off "\r" lets files with Windows line ends read the same.
std::string_view Trimmed(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r";
  text.remove_prefix(std::min(text.find_first_not_of(kBlanks), text.size()));
  return text.substr(0, text.find_last_not_of(kBlanks) + 1);
}

Table<std::string> ParseTexts(const std::string& file) {
  Table<std::string> texts;
  std::istringstream lines(file);
  for (std::string line; std::getline(lines, line);) {
    const std::size_t split = line.find('=');
    if (line.starts_with("//") || split == std::string::npos) continue;
    // A value ends at the next "=", so the file writes its colour and size tags without theirs.
    const std::string value = line.substr(split + 1, line.find('=', split + 1) - split - 1);
    // Puts back the "=" that the tags lack: `title=<size30>Hi</size>` gives `<size=30>Hi</size>`.
    // Closing tags do not match, as they begin with "</".
    const std::string tagged = Replaced(Replaced(value, "<color", "<color="), "<size", "<size=");
    texts.Add(Trimmed(line.substr(0, split)), std::string(Trimmed(tagged)));
  }
  return texts;
}

}  // namespace

MultiLangTextManager& MultiLangTextManager::Get() {
  return FindOrMake<MultiLangTextManager>("MultiLangTextManager");
}

void MultiLangTextManager::Awake() {
  if (!ClaimInstance()) return;
  GetNode().KeepAcrossScenes();
  const int stored = Platform::Instance->settings.GetInt(kLanguageSetting, -1);
  // No stored choice reads as -1 and falls to the device's language, as does a number that would
  // index past kCodes.
  language = stored >= 0 && stored < std::ssize(kCodes) ? static_cast<Language>(stored) : DefaultLanguage();
  folder = Platform::Instance->dataFolder.Path() / "../config/";
  try {
    // With no file the table stays empty, and GetText finds nothing.
    texts = Load(language);
  } catch (const UserError& error) {
    Log("Editor is NOt Supporting {}", error.what());
  }
}

Table<std::string> MultiLangTextManager::Load(Language wanted) const {
  const std::filesystem::path path = folder / fmt::format("lang_{}.lang", kCodes[static_cast<int>(wanted)]);
  const std::optional<std::string> file = ReadFile(path);
  if (!file) throw UserError(fmt::format("language file {} is no exist.", path.string()));
  return ParseTexts(*file);
}

Font MultiLangTextManager::CurrentFont() const {
  return std::array{fonts.KO, fonts.EN, fonts.ZH_CHT, fonts.ZH_CHS, fonts.JP}[static_cast<int>(language)];
}

void MultiLangTextManager::ChangeLanguage(Language next) {
  if (next == language) return;
  // Load can throw, so it runs before anything is changed. The labels come last, when the new
  // texts and font are in place.
  texts = Load(next);
  language = next;
  Platform::Instance->settings.SetInt(kLanguageSetting, static_cast<int>(next));
  labels.Reload();
}

std::optional<std::string> MultiLangTextManager::GetText(std::string_view key) const {
  const std::string* value = texts.Find(key);
  if (!value) return std::nullopt;
  // The file writes a line break as a backslash and an "n", since a text has to fit on one line.
  return Replaced(*value, "\\n", "\n");
}

void TextToLocalizing::Action() const { Log("childText : {}", GetNode().GetAllInChildren<Text>().size()); }

}  // namespace pluvenna
