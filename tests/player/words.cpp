/*
 * Splits a script line into words when constructed, then hands them out from the front. The
 * constructor passes TakeQuoted the line at an opening quote and gets it back cut just past the
 * closing one, so its loop goes on from there.
 */
#include "player/words.h"

#include "base/text_format.h"
#include "player/player.h"

namespace pluvenna {
namespace {

// Takes a text up to its closing quote. A backslash protects a quote, and "\n" is a line break.
std::string TakeQuoted(std::string_view& line) {
  std::string text;
  for (std::size_t i = 1; i < line.size(); ++i) {
    if (line[i] == '"') {
      line.remove_prefix(i + 1);
      return text;
    }
    // A backslash at the very end protects nothing and stands for itself, and the quote then
    // counts as unclosed.
    const bool escaped = line[i] == '\\' && i + 1 < line.size();
    if (escaped) ++i;
    text += escaped && line[i] == 'n' ? '\n' : line[i];
  }
  throw PlayError("a quote is not closed");
}

}  // namespace

Words::Words(std::string_view line) {
  constexpr std::string_view kBlanks = " \t\r";
  while (true) {
    // A line of blanks gives npos, which min turns into the whole length.
    line.remove_prefix(std::min(line.find_first_not_of(kBlanks), line.size()));
    // A # counts only where a word would start: a#b stays one word.
    if (line.empty() || line.front() == '#') return;
    if (line.front() == '"') {
      words.push_back({TakeQuoted(line), true});
    } else {
      words.push_back({std::string(line.substr(0, line.find_first_of(kBlanks)))});
      line.remove_prefix(words.back().text.size());
    }
  }
}

bool Words::Accept(std::string_view keyword) {
  // A quoted text is never a keyword, so a script can quote a word that would otherwise be taken
  // for one.
  if (Empty() || NextIsQuoted() || words.front().text != keyword) return false;
  words.pop_front();
  return true;
}

std::string Words::Word() {
  if (Empty()) throw PlayError("the command needs another argument");
  std::string word = std::move(words.front().text);
  words.pop_front();
  return word;
}

float Words::Number() {
  const std::string word = Word();
  const std::optional<float> number = ParseNumber<float>(word);
  if (!number) throw PlayError(word + " is not a number");
  return *number;
}

std::optional<int> Words::OptionalCount() {
  if (Empty()) return std::nullopt;
  // A fraction is cut off: 2.7 becomes 2.
  return static_cast<int>(Number());
}

}  // namespace pluvenna
