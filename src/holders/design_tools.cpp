#include "holders/design_tools.h"

#include <cstdlib>
#include <stdexcept>

#include "base/log.h"

namespace pluvenna {
namespace {

constexpr int kZerosPerGroup = 3;
constexpr int kGroupsPerAlphabet = 26;

// Takes the last character off `text` and returns its distance from A.
int TakeLetter(std::string& text) {
  const int distance = std::abs(text.back() - 'A');
  text.pop_back();
  return distance;
}

}  // namespace

void ValueChanger::Setting() {
  std::string digits = first;
  std::erase(digits, '.');
  if (digits.size() < 2) throw std::invalid_argument("An amount needs a mantissa and a unit letter.");

  // The three decimals already stand for the group of the letter A.
  int groups = TakeLetter(digits);
  if (digits.back() < '0' || digits.back() > '9') groups += (TakeLetter(digits) + 1) * kGroupsPerAlphabet;

  resultText = digits + std::string(groups * kZerosPerGroup, '0') + "d";
  Log("{}\n", resultText);
}

}  // namespace pluvenna
