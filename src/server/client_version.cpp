/*
 * Splits a version text at its dots into numbers, so that 1.10 ranks above 1.9.
 */
#include "server/client_version.h"

#include "base/text_format.h"
#include "base/text_scan.h"

namespace pluvenna {

std::optional<std::vector<unsigned>> ParseVersion(std::string_view text) {
  std::vector<unsigned> numbers;
  do {
    const std::optional<unsigned> number = ParseNumber<unsigned>(TakeUntil(text, '.'));
    if (!number) return std::nullopt;
    numbers.push_back(*number);
  } while (!text.empty());
  while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
  // "0.0" ends as an empty list, which still counts as a version.
  return numbers;
}

}  // namespace pluvenna
