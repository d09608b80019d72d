// The words of one script line, taken from the left. A quoted text is one word, and # begins a comment.
// Whatever is not as a command expects throws a PlayError.
#pragma once

#include <deque>
#include <optional>
#include <string>
#include <string_view>

namespace pluvenna {

class Words {
 public:
  explicit Words(std::string_view line);

  bool Empty() const { return words.empty(); }
  bool NextIsQuoted() const { return !Empty() && words.front().quoted; }

  // Takes the next word if it is that keyword.
  bool Accept(std::string_view keyword);

  std::string Word();
  float Number();
  std::optional<int> OptionalCount();

 private:
  struct Entry {
    std::string text;
    bool quoted = false;
  };

  std::deque<Entry> words;
};

}  // namespace pluvenna
