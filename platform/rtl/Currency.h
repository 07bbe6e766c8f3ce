// Money: an exact fixed-point value counted in 1/10000 of a unit.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

class Currency {
 public:
  static constexpr int64_t kScale = 10000;

  constexpr Currency() = default;
  // Whole units; raises EOverflow outside the money range.
  explicit Currency(int64_t wholeUnits);

  static constexpr Currency FromRaw(int64_t raw) {
    Currency value;
    value.raw_ = raw;
    return value;
  }
  constexpr int64_t Raw() const { return raw_; }
  double ToDouble() const { return static_cast<double>(raw_) / kScale; }

  friend constexpr bool operator==(Currency, Currency) = default;
  friend constexpr auto operator<=>(Currency, Currency) = default;

  // Arithmetic raises EOverflow when the result leaves the money range.
  Currency operator-() const;
  Currency& operator+=(Currency other);
  Currency& operator-=(Currency other);
  friend Currency operator+(Currency a, Currency b) { return a += b; }
  friend Currency operator-(Currency a, Currency b) { return a -= b; }
  friend Currency operator*(Currency a, int64_t factor);
  friend Currency operator*(int64_t factor, Currency a) { return a * factor; }

 private:
  int64_t raw_ = 0;
};

// The SQL numeral form: point, no thousands separator, no trailing zeros
// ("12.5", "100", "0.0001", "-3.25").
std::string CurrToNumeral(Currency value);

// Text to money: blanks around are trimmed; optional sign, digits with an
// optional point and decimals, optional exponent ("1.5E3"). No thousands
// separators. More than four decimals round half to even. StrToCurr raises
// EConvertError "'x' is not a valid floating point value".
bool TryStrToCurr(std::string_view text, Currency& value);
Currency StrToCurr(std::string_view text);

// The double rounded half to even to four decimals; raises EOverflow when it
// is no finite number inside the money range.
Currency CurrFromDouble(double value);
// The value rounded half to even to a whole number (doubles widen exactly;
// callers that work in extended precision pass long double); raises EOverflow
// outside the 64-bit range.
int64_t RoundHalfEven(long double value);

// Formats with a mask of the form "0", "0.00", "#,##0.00", "#,##0.0000",
// "0.##": an optional "#,##" asks for thousands separators ","; the zeros
// before the point give the minimum integer digits, the zeros after it the
// fixed decimals and '#' after them optional decimals. Rounds half away from
// zero; a result that rounds to zero carries no sign. Raises EConvertError
// for a mask of another form.
std::string FormatFloat(const std::string& mask, double value);
std::string FormatFloat(const std::string& mask, Currency value);
