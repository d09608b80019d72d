/*
 * Converts between an amount and the text fields that a tool edits. Applying parses the mantissa
 * and letters into the amount; refreshing goes the other way and also splits the mantissa at its
 * point. Edited halves reach the amount only once GoodsProgressChange has joined them and
 * GoodsApply runs after it.
 */
#include "data/priced.h"

#include <fmt/format.h>

#include "base/log.h"
#include "base/text_format.h"

namespace pluvenna {
namespace {

// The amount that a designer typed. The letters count up to the first that is empty.
std::optional<Cost> TypedAmount(const std::string& input, const std::string& first, const std::string& second,
                                const std::string& third) {
  const std::optional<Decimal> mantissa = Decimal::Parse(input);
  // All three letters are checked, so an overlong third one rejects the input even when the second
  // is empty.
  if (!mantissa || first.size() > 1 || second.size() > 1 || third.size() > 1) {
    LogError("[Selct Goods Type]에 잘못된 항목이 있습니다");
    return std::nullopt;
  }
  if (first.empty()) return Cost(*mantissa);
  if (second.empty()) return Cost(*mantissa, first[0]);
  if (third.empty()) return Cost(*mantissa, first[0], second[0]);
  return Cost(*mantissa, first[0], second[0], third[0]);
}

}  // namespace

void Priced::GoodsApply() {
  const std::optional<Cost> typed = TypedAmount(goodsCountInput, goodsDigit1, goodsDigit2, goodsDigit3);
  if (!typed) return;
  goodsCount = *typed;
  if (refresh == Refresh::AfterApplying) GoodsValueRefresh();
}

void Priced::GoodsValueRefresh() {
  goodsCountInput = FormatDigits(goodsCount.value.ToString(), inputPattern);

  const std::string letters = UnitLetters(goodsCount.digit);
  // A unit of fewer than three letters leaves the remaining fields empty, which TypedAmount takes
  // as its end.
  const auto letterAt = [&](std::size_t i) { return i < letters.size() ? letters.substr(i, 1) : ""; };
  goodsDigit1 = letterAt(0);
  goodsDigit2 = letterAt(1);
  goodsDigit3 = letterAt(2);

  const std::string_view input = goodsCountInput;
  const std::size_t point = input.find('.');
  goodsFirstValue = ParseNumber(input.substr(0, point)).value_or(0);
  goodsScondValue = ParseNumber(input.substr(point + 1)).value_or(0);
}

void Priced::GoodsProgressChange() {
  goodsCountInput = fmt::format("{}.{}", goodsFirstValue, goodsScondValue);
}

void slimeLevel::rewardApply() {
  // A rejected input falls back to the present factor.
  rewardCount = TypedAmount(rewardCountInput, rewardDigit1, rewardDigit2, rewardDigit3).value_or(rewardCount);
}

}  // namespace pluvenna
