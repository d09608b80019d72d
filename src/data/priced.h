// Amounts that designers set. The rules read only `goodsCount` and `rewardCount`; the other members let a
// tool edit an amount as a mantissa and separate unit letters.
#pragma once

#include <string>

#include "data/cost.h"

namespace pluvenna {

enum class GOODS_TYPE { HEART, CASH };

// The base of every balance record that carries a heart price.
class Priced {
 public:
  Cost goodsCount;

  // The typed mantissa, whole and split at its point.
  std::string goodsCountInput = "000.000";
  int goodsFirstValue = 0;
  int goodsScondValue = 0;
  // Each is empty or one capital letter.
  std::string goodsDigit1, goodsDigit2, goodsDigit3;

  std::string goodsResult() const { return goodsCount.toText(); }

  // Builds the amount from the input fields. A malformed input is logged and changes nothing.
  void GoodsApply();

  // Rebuilds the input fields from the amount.
  void GoodsValueRefresh();
  void GoodsReset() { GoodsValueRefresh(); }

  // Rebuilds the typed mantissa from its two halves.
  void GoodsProgressChange();

 protected:
  enum class Refresh { AfterLoading, AfterApplying };

  explicit Priced(Refresh refresh, const char* inputPattern = "0.000")
      : refresh(refresh), inputPattern(inputPattern) {}

 private:
  Refresh refresh;
  const char* inputPattern;
};

// One factor of the level formula.
struct slimeLevel {
  Cost rewardCount;

  std::string rewardCountInput = "000.000";
  std::string rewardDigit1, rewardDigit2, rewardDigit3;

  std::string rewardResult() const { return rewardCount.toText(); }

  // Builds the factor from the input fields, as Priced::GoodsApply does.
  void rewardApply();
};

}  // namespace pluvenna
