/*
 * Copies well-formed UTF-8 unchanged and puts U+FFFD where TakeCodePoint reports a replacement.
 */
#include "data/slime_utility.h"

#include "base/utf8.h"

namespace pluvenna::SlimeUtility {

std::string ByteToString(std::string_view bytes) {
  std::string text;
  text.reserve(bytes.size());
  while (!bytes.empty()) {
    // TakeCodePoint shortens bytes from the front, so the difference in size is what it took.
    const std::string_view before = bytes;
    const bool replaced = TakeCodePoint(bytes) == kReplacementCharacter;
    text += replaced ? "\uFFFD" : before.substr(0, before.size() - bytes.size());
  }
  return text;
}

}  // namespace pluvenna::SlimeUtility
