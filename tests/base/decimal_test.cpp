/*
 * Checks the arithmetic, text, limits, hashing and double conversions of Decimal, mostly with
 * numbers at the edge of what it can hold. The file also replaces the global operator new with one
 * that counts, so that one test can show that calculating takes no memory from the heap. Where a
 * sanitizer owns the allocator, the replacement is left out and that test skips itself.
 */
#include "base/decimal.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <new>

namespace {

// One count for each thread, so that allocations of other threads cannot disturb a measurement.
thread_local std::size_t allocations = 0;

}  // namespace

// The sanitizers bring their own, and would take these for a mismatch with the forms left to them.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)
#define COUNTS_ALLOCATIONS 1

// The array and nothrow forms of the standard library end up here by default, so they are counted
// too. The memory has to come from malloc, because both deletes below hand it to free.
void* operator new(std::size_t size) {
  ++allocations;
  if (void* block = std::malloc(size)) return block;
  throw std::bad_alloc();
}

void operator delete(void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }

#endif

namespace pluvenna {
namespace {

// This is 2^96 - 1, the largest whole number of 96 bits.
constexpr const char* kLargest = "79228162514264337593543950335";
// One in the 28th decimal place, the last that a Decimal has.
constexpr const char* kSmallest = "0.0000000000000000000000000001";

Decimal Exactly(const char* text) { return Decimal::Parse(text).value(); }

TEST(Decimal, IsExactWhileTheResultFitsAndOtherwiseRoundsToTheNearest) {
  // A tie goes to the even neighbour: half of the smallest number becomes 0 and one and a half of
  // it becomes 2 units, while a hair over half becomes 1. A sum that outgrows the digits loses
  // decimal places: 7.92...0335 plus one unit would need 2^96, so it is rounded to one place fewer
  // and ends in 034.
  const struct {
    const char* a;
    char operation;
    const char* b;
    const char* result;
  } cases[] = {
      {"0.1", '+', "0.20", "0.30"},
      {"1", '-', "2.5", "-1.5"},
      {"-1.5", '+', "1.5", "0.0"},
      {"1", '+', kSmallest, "1.0000000000000000000000000001"},
      {"10", '+', kSmallest, "10.000000000000000000000000000"},
      {kLargest, '+', "0.4", kLargest},
      {"7.9228162514264337593543950335", '+', kSmallest, "7.922816251426433759354395034"},
      {"1.5", '*', "2", "3.0"},
      {"-1.5", '*', "-1.5", "2.25"},
      {kSmallest, '*', "0.5", "0.0000000000000000000000000000"},
      {kSmallest, '*', "0.50000000000000000000000001", kSmallest},
      {kSmallest, '*', "1.5", "0.0000000000000000000000000002"},
      {"7.9228162514264337593543950335", '*', "7.9228162514264337593543950335",
       "62.771017353866807638357894230"},
      {"1", '/', "8", "0.125"},
      {"2", '/', "-3", "-0.6666666666666666666666666667"},
      {"100", '/', "0.01", "10000"},
  };
  for (const auto& [aText, operation, bText, result] : cases) {
    const Decimal a = Exactly(aText), b = Exactly(bText);
    const Decimal actual = operation == '+'   ? a + b
                           : operation == '-' ? a - b
                           : operation == '*' ? a * b
                                              : a / b;
    // Compared as text, since == would overlook the number of decimal places: 0.1 + 0.20 has to
    // give 0.30, not 0.3.
    EXPECT_EQ(actual.ToString(), result) << aText << operation << bText;
  }
}

TEST(Decimal, RefusesWhatItCannotHold) {
  // Exactly half way, and the even neighbour is 2^96, which does not fit. With 0.4, in the test
  // above, the sum still rounds down to the largest number.
  EXPECT_THROW(Exactly(kLargest) + Exactly("0.5"), std::overflow_error);
  EXPECT_THROW(Exactly(kLargest) * 2, std::overflow_error);
  EXPECT_THROW(Exactly(kLargest) / Exactly("0.1"), std::overflow_error);
  EXPECT_THROW(Decimal(1) / 0, std::domain_error);
  for (const double number : {1e29, -HUGE_VAL, std::nan("")}) {
    EXPECT_THROW(Decimal{number}, std::overflow_error);
  }
  // The last text is the largest number plus one.
  for (const char* text : {"", "-", ".", "1.2.3", "1e", "1e99", "12a", "79228162514264337593543950336"}) {
    EXPECT_FALSE(Decimal::Parse(text)) << text;
  }
}

TEST(Decimal, TakesFifteenDigitsFromADoubleAndGivesTheNearestBack) {
  // As a double the sum is 0.30000000000000004; its first fifteen digits are 0.3.
  EXPECT_EQ(Decimal(0.1 + 0.2).ToString(), "0.3");
  EXPECT_EQ(Decimal(-2.0 / 3).ToString(), "-0.666666666666667");
  EXPECT_EQ(Decimal(1.234567890123456789e20).ToString(), "123456789012346000000");
  // Too small for the 28 places, which gives zero and not an error.
  EXPECT_EQ(Decimal(1e-300).ToString(), "0");
  EXPECT_EQ(Exactly("-0.1").ToDouble(), -0.1);
  // A hair above the midpoint of two doubles, which rounding twice would miss.
  EXPECT_EQ(Exactly("9007199254740993.000000000001").ToDouble(), 9007199254740994.0);
}

TEST(Decimal, AllocatesNothingOutsideItsText) {
#ifndef COUNTS_ALLOCATIONS
  GTEST_SKIP() << "The sanitizer owns the allocator.";
#endif
  // The first is so close to the midpoint of two doubles that converting it takes the careful way.
  const Decimal hard = Exactly("9007199254740993.000000000001");
  const Decimal third = Exactly("1") / Exactly("3");
  // Read only after the operands exist, because making them from text is allowed to allocate.
  const std::size_t before = allocations;
  double sum = hard.ToDouble() + third.ToDouble() + Decimal(0.1).ToDouble();
  sum += static_cast<double>((hard * third + third - Decimal(2.5)).Hash());
  EXPECT_EQ(allocations, before) << sum;
}

TEST(Decimal, ComparesAndHashesByValue) {
  EXPECT_EQ(Exactly("1.0"), Exactly("1.000"));
  // Equal numbers must hash alike even when their decimal places differ, or a hash table would
  // miss them.
  EXPECT_EQ(Exactly("1.0").Hash(), Exactly("1.000").Hash());
  EXPECT_EQ(Exactly("-0"), Decimal());
  EXPECT_LT(Exactly("-2"), Exactly("-1.5"));
  EXPECT_LT(Exactly(kSmallest), Exactly(kLargest));
}

}  // namespace
}  // namespace pluvenna
