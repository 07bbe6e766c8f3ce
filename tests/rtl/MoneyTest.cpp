/*
 * Checks money kept as a 64-bit count of ten-thousandths, so 12.5 has the raw value 125000. Tables
 * drive the conversions from and to text, from double and through display masks, and further tests
 * cover arithmetic and the ends of the range. Two rounding rules meet here: conversion into money
 * sends halves to the even unit, while FormatFloat sends them away from zero. Bad text and masks
 * raise EConvertError, and results out of range in arithmetic or from a double raise EOverflow.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"

namespace {

struct TNumeralCase {
  int64_t raw;
  const char* numeral;
};

TEST(Money, NumeralFormHasPointNoSeparatorsNoTrailingZeros) {
  // The last two rows are the ends of the range. The magnitude of INT64_MIN does not fit an
  // int64_t, so code that negates before taking digits would break on it.
  const TNumeralCase cases[] = {
      {125000, "12.5"},
      {1000000, "100"},
      {1, "0.0001"},
      {-32500, "-3.25"},
      {0, "0"},
      {-1, "-0.0001"},
      {12345678900000, "1234567890"},
      {INT64_MAX, "922337203685477.5807"},
      {INT64_MIN, "-922337203685477.5808"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CurrToNumeral(Currency::FromRaw(c.raw)), c.numeral) << c.raw;
  }
}

struct TParseCase {
  const char* text;
  int64_t raw;
};

TEST(Money, TextToMoneyReadsNumbersAndRoundsHalfToEven) {
  // Ties are judged on the decimal digits as written: 0.00015 is 1.5 units and goes to 2, 0.00025
  // is 2.5 and also goes to 2, while 0.000251 is 2.51, past the half, and goes to 3.
  const TParseCase cases[] = {
      {"12.5", 125000},
      {"  -3.25 ", -32500},
      {"+7", 70000},
      {".5", 5000},
      {"5.", 50000},
      {"0.0001", 1},
      {"1.5E3", 15000000},
      {"1E-5", 0},  // scientific text of a tiny double
      {"0.00005", 0},
      {"0.00015", 2},
      {"0.00025", 2},
      {"0.000251", 3},
      {"-0.00015", -2},
      {"2.99995", 30000},
      {"922337203685477.5807", INT64_MAX},
      {"-922337203685477.5808", INT64_MIN},
      {"\t100\r\n", 1000000},
  };
  for (const auto& c : cases) {
    Currency value;
    ASSERT_TRUE(TryStrToCurr(c.text, value)) << c.text;
    EXPECT_EQ(value.Raw(), c.raw) << c.text;
    EXPECT_EQ(StrToCurr(c.text).Raw(), c.raw) << c.text;
  }
}

TEST(Money, TextThatIsNoMoneyRaisesNamingTheText) {
  // Besides malformed text this holds values out of range: 922337203685477.5808 is one unit above
  // the largest amount, and -922337203685477.58095 lies one and a half units below the smallest.
  // For text these count as conversion errors, not as EOverflow.
  const char* cases[] = {"",
                         "   ",
                         "abc",
                         "1,234.00",
                         "12.5.1",
                         "1e",
                         "--1",
                         "1 000",
                         ".",
                         "+",
                         "0x10",
                         "NAN",
                         "INF",
                         "12元",
                         "922337203685477.5808",
                         "1E400",
                         "-922337203685477.58095"};
  for (const char* text : cases) {
    Currency value = Currency::FromRaw(42);
    EXPECT_FALSE(TryStrToCurr(text, value)) << text;
    EXPECT_EQ(value.Raw(), 42) << "a failed conversion leaves the target alone: " << text;
    try {
      StrToCurr(text);
      ADD_FAILURE() << "no error for " << text;
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

struct TDoubleCase {
  double value;
  int64_t raw;
};

TEST(Money, DoubleToMoneyRoundsHalfToEvenAtFourDecimals) {
  // The stored binary value decides, not its decimal spelling. 0.09375 is an exact tie, 937.5
  // units, and goes to 938; 0.00005 has no exact double and gives 1, although the text "0.00005"
  // gives 0.
  const TDoubleCase cases[] = {
      {0.03125, 312},  // exactly 312.5 units: a half goes to the even neighbour
      {0.09375, 938},  {-0.03125, -312}, {0.00005, 1},  // stored a little above the half
      {0.00015, 1},                                     // stored a little below the half
      {12.5, 125000},  {0.1, 1000},      {1234567.89, 12345678900},
      {-3.25, -32500},
  };
  for (const auto& c : cases) EXPECT_EQ(CurrFromDouble(c.value).Raw(), c.raw) << c.value;
}

TEST(Money, DoubleOutsideTheMoneyRangeRaises) {
  // Scaled by 10000, 1e15 becomes 1e19, beyond the int64_t limit of about 9.22e18. The two
  // divisions produce infinity and NaN.
  for (double value : {1e15, -1e15, 1.0 / 0.0, 0.0 / 0.0}) {
    EXPECT_THROW(CurrFromDouble(value), EOverflow) << value;
  }
}

struct TRoundCase {
  long double value;
  int64_t rounded;
};

TEST(Money, RoundHalfEvenToWholeUnits) {
  const TRoundCase cases[] = {{0.5L, 0},
                              {1.5L, 2},
                              {2.5L, 2},
                              {-0.5L, 0},
                              {-1.5L, -2},
                              {-2.5L, -2},
                              {2.4999L, 2},
                              {2.5001L, 3},
                              {7.0L, 7},
                              {-7.6L, -8},
                              {1e18L, 1000000000000000000}};
  for (const auto& c : cases) {
    EXPECT_EQ(RoundHalfEven(c.value), c.rounded) << static_cast<double>(c.value);
  }
  // Neither 1e19 nor NaN has an int64_t value, and casting them would be undefined behaviour, so
  // the check has to come before the cast.
  EXPECT_THROW(RoundHalfEven(1e19L), EOverflow);
  EXPECT_THROW(RoundHalfEven(0.0 / 0.0), EOverflow);
}

TEST(Money, ProportionInExtendedPrecisionRoundsToEvenUnit) {
  // 30 % of 0.0005 元-units total 5 units: 1.5 units goes to 2; of 15 units 4.5 goes to 4.
  EXPECT_EQ(RoundHalfEven(30.0L * 5 / 100), 2);
  // Multiplying before dividing keeps the tie exact: 450 / 100 is 4.5, whereas a factor of 0.3 has
  // no exact binary form.
  EXPECT_EQ(RoundHalfEven(30.0L * 15 / 100), 4);
}

TEST(Money, ArithmeticIsExactAndOverflowRaises) {
  const Currency tenth = StrToCurr("0.1");
  Currency sum;
  // Each tenth is 1000 raw units, so ten of them make exactly 10000. The same sum in doubles falls
  // just short of 1.
  for (int i = 0; i < 10; ++i) sum += tenth;
  EXPECT_EQ(sum, Currency(1));
  EXPECT_EQ(Currency(3) - StrToCurr("0.0001"), StrToCurr("2.9999"));
  EXPECT_EQ(StrToCurr("1.25") * 3, StrToCurr("3.75"));
  EXPECT_LT(StrToCurr("-0.0001"), Currency());

  const Currency largest = Currency::FromRaw(INT64_MAX);
  EXPECT_THROW(largest + Currency::FromRaw(1), EOverflow);
  EXPECT_THROW(Currency::FromRaw(INT64_MIN) - Currency::FromRaw(1), EOverflow);
  // The range has one more negative value than positive ones, so the smallest amount has no
  // counterpart.
  EXPECT_THROW(-Currency::FromRaw(INT64_MIN), EOverflow);
  EXPECT_THROW(largest * 2, EOverflow);
  // The constructor takes whole units and scales them by 10000, so about 9.2e15 already overflows.
  EXPECT_THROW(Currency(INT64_MAX / 1000), EOverflow);
}

struct TMaskCase {
  const char* mask;
  double value;
  const char* text;
};

TEST(Money, FormatFloatWithMasks) {
  // A 0 in the mask forces a digit and a # shows one only if needed, so "0.##" turns 2 into "2"
  // without a point. Rounding can carry into a new group, as 999.995 does. The mask "0" gives 3
  // for 2.5, where RoundHalfEven gives 2.
  const TMaskCase cases[] = {
      {"#,##0.00", 1234567.891, "1,234,567.89"},
      {"#,##0.00", 0, "0.00"},
      {"#,##0.00", -1234.5, "-1,234.50"},
      {"#,##0.00", 999.995, "1,000.00"},
      {"#,##0.00", 0.125, "0.13"},   // halves go away from zero
      {"#,##0.00", -0.001, "0.00"},  // no sign on a zero result
      {"#,##0.00", 100, "100.00"},
      {"#,##0.00", 123, "123.00"},
      {"#,##0.0000", 1234.56789, "1,234.5679"},
      {"0.00", 1234567.891, "1234567.89"},
      {"0.00", 0.005, "0.01"},
      {"0", 2.5, "3"},
      {"0.##", 2.5, "2.5"},
      {"0.##", 2, "2"},
      {"#,##0.00", 1e15, "1,000,000,000,000,000.00"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FormatFloat(c.mask, c.value), c.text) << c.mask << " " << c.value;
}

TEST(Money, FormatFloatOfMoneyIsExact) {
  // Doubles of this size lie 0.125 apart, so a detour through double would hold .625 in place of
  // .5807 and print the wrong cents.
  EXPECT_EQ(FormatFloat("#,##0.00", StrToCurr("922337203685477.5807")), "922,337,203,685,477.58");
  EXPECT_EQ(FormatFloat("#,##0.00", StrToCurr("-0.005")), "-0.01");
  EXPECT_EQ(FormatFloat("#,##0.0000", StrToCurr("1234.5")), "1,234.5000");
  EXPECT_EQ(FormatFloat("0.00", Currency()), "0.00");
}

TEST(Money, UnsupportedMaskRaises) {
  // Refused are an exponent, a literal character, and digits in the wrong order: "0#.00" puts an
  // optional digit after a required one, and "0.0#0" a required one after an optional one.
  for (const char* mask : {"0.00E+00", "$0.00", "0#.00", "0.0#0"}) {
    EXPECT_THROW(FormatFloat(mask, 1.0), EConvertError) << mask;
  }
}

}  // namespace
