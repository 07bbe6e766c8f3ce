// Exact decimal numbers as digit strings: the common ground of the
// text-to-number conversions and of the number formatters.
#pragma once

#include <string>
#include <string_view>

// (negative ? -1 : 1) * digits * 10^exponent; digits has no leading zeros
// and is empty for zero.
struct TDecimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
};

enum class TDecimalRounding { HalfToEven, HalfAwayFromZero };

// Blanks around are trimmed; optional sign, digits with an optional point
// (at least one digit), optional exponent "E" or "e" with optional sign.
bool ParseDecimal(std::string_view text, TDecimal& number);
// A finite double rounded to that many significant digits, trailing zeros
// removed.
TDecimal DecimalFromDouble(double value, int significantDigits);
// The magnitude times 10^decimals, rounded to a whole number, as digits
// without leading zeros ("0" for zero).
std::string ScaledDigits(const TDecimal& number, int decimals, TDecimalRounding rounding);
// Plain notation without exponent: "-12.5", "0.0001", "100" ("0" for zero).
std::string PlainText(const TDecimal& number);
// Drops trailing zero digits into the exponent.
void RemoveTrailingZeros(TDecimal& number);
