/*
 * Does money arithmetic on a 64-bit count of 1/10000 units, with overflow checks that raise
 * EOverflow. Text and masks go through TDecimal, a digit string with a power of ten, so money is
 * parsed and formatted without passing through a double. Parsing and conversion from double round
 * halves to even, while mask formatting rounds them away from zero. FormatFloat first parses the
 * mask, then lays out the scaled digits.
 */
#include "platform/rtl/Currency.h"

#include <cmath>
#include <limits>

#include "platform/rtl/DecimalText.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatText.h"

namespace {

constexpr int kDecimals = 4;

EOverflow MoneyOverflow() { return EOverflow("Money value out of range"); }

// A digit string as a raw money value, when it fits.
bool RawFromDigits(const std::string& digits, bool negative, int64_t& raw) {
  // 19 digits always fit in uint64_t, so the loop below cannot wrap.
  if (digits.size() > 19) return false;
  uint64_t magnitude = 0;
  for (char c : digits) magnitude = magnitude * 10 + static_cast<uint64_t>(c - '0');
  // The negative side reaches one further: 9223372036854775808 is accepted with a minus sign only.
  const uint64_t limit =
      static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return false;
  raw = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

TDecimal DecimalFromCurrency(Currency value) {
  TDecimal number;
  const int64_t raw = value.Raw();
  number.negative = raw < 0;
  // Negating in unsigned arithmetic also works for the smallest int64_t, which has no positive
  // counterpart.
  const uint64_t magnitude = raw < 0 ? 0 - static_cast<uint64_t>(raw) : static_cast<uint64_t>(raw);
  number.digits = magnitude == 0 ? "" : std::to_string(magnitude);
  number.exponent = -kDecimals;
  RemoveTrailingZeros(number);
  return number;
}

struct TFormatMask {
  bool thousands = false;
  int minIntegerDigits = 0;
  int fixedDecimals = 0;
  int optionalDecimals = 0;
};

// "#,##0.00" gives thousands, one minimum integer digit and two fixed decimals. A '#' after a '0'
// before the point, or a '0' after a '#' behind it, is refused.
TFormatMask ParseMask(const std::string& mask) {
  const auto invalid = [&mask]() {
    return EConvertError("Format mask '" + mask + "' is not supported");
  };
  TFormatMask parsed;
  const size_t point = mask.find('.');
  const std::string integerPart = mask.substr(0, point);
  for (char c : integerPart) {
    if (c == ',') {
      parsed.thousands = true;
    } else if (c == '0') {
      ++parsed.minIntegerDigits;
    } else if (c != '#' || parsed.minIntegerDigits > 0) {
      throw invalid();
    }
  }
  if (point == std::string::npos) return parsed;
  for (char c : mask.substr(point + 1)) {
    if (c == '0' && parsed.optionalDecimals == 0) {
      ++parsed.fixedDecimals;
    } else if (c == '#') {
      ++parsed.optionalDecimals;
    } else {
      throw invalid();
    }
  }
  return parsed;
}

std::string GroupThousands(const std::string& digits) {
  std::string grouped;
  for (size_t i = 0; i < digits.size(); ++i) {
    // A comma goes where a multiple of three digits remains: 1234567 gets one before the 2 and one
    // before the 5.
    if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
    grouped += digits[i];
  }
  return grouped;
}

std::string FormatDecimal(const TFormatMask& mask, const TDecimal& number) {
  const int decimals = mask.fixedDecimals + mask.optionalDecimals;
  std::string scaled = ScaledDigits(number, decimals, TDecimalRounding::HalfAwayFromZero);
  if (scaled.size() <= static_cast<size_t>(decimals)) {
    // Pads so that at least one digit stands before the decimals: with two decimals, "5" becomes
    // "005", split into "0" and "05".
    scaled.insert(0, static_cast<size_t>(decimals) + 1 - scaled.size(), '0');
  }
  std::string integerDigits = scaled.substr(0, scaled.size() - static_cast<size_t>(decimals));
  std::string fraction = scaled.substr(integerDigits.size());
  // Drops trailing zeros down to the fixed decimals: 12.5 under "0.##" scales to "1250", and its
  // fraction "50" becomes "5".
  while (fraction.size() > static_cast<size_t>(mask.fixedDecimals) && fraction.back() == '0') {
    fraction.pop_back();
  }
  const size_t firstSignificant = integerDigits.find_first_not_of('0');
  // All leading zeros go, then the mask's minimum is put back, so 0.05 is "0.05" under "0.00" but
  // ".05" under "#.00".
  integerDigits.erase(
      0, firstSignificant == std::string::npos ? integerDigits.size() : firstSignificant);
  if (integerDigits.size() < static_cast<size_t>(mask.minIntegerDigits)) {
    integerDigits.insert(0, static_cast<size_t>(mask.minIntegerDigits) - integerDigits.size(), '0');
  }
  // Judged on the rounded digits, so -0.001 under "0.00" has no sign.
  const bool isZero = scaled.find_first_not_of('0') == std::string::npos;
  std::string text = number.negative && !isZero ? "-" : "";
  text += mask.thousands ? GroupThousands(integerDigits) : integerDigits;
  if (!fraction.empty()) text += "." + fraction;
  return text;
}

}  // namespace

Currency::Currency(int64_t wholeUnits) {
  if (__builtin_mul_overflow(wholeUnits, kScale, &raw_)) throw MoneyOverflow();
}

Currency Currency::operator-() const {
  // The smallest raw value has no positive counterpart in 64 bits.
  if (raw_ == std::numeric_limits<int64_t>::min()) throw MoneyOverflow();
  return FromRaw(-raw_);
}

Currency& Currency::operator+=(Currency other) {
  if (__builtin_add_overflow(raw_, other.raw_, &raw_)) throw MoneyOverflow();
  return *this;
}

Currency& Currency::operator-=(Currency other) {
  if (__builtin_sub_overflow(raw_, other.raw_, &raw_)) throw MoneyOverflow();
  return *this;
}

Currency operator*(Currency a, int64_t factor) {
  int64_t raw = 0;
  if (__builtin_mul_overflow(a.raw_, factor, &raw)) throw MoneyOverflow();
  return Currency::FromRaw(raw);
}

std::string CurrToNumeral(Currency value) { return PlainText(DecimalFromCurrency(value)); }

bool TryStrToCurr(std::string_view text, Currency& value) {
  TDecimal number;
  if (!ParseDecimal(text, number)) return false;
  // Digits beyond the limit of 19 would overflow anyway; refuse them before
  // building a long digit string from a large exponent.
  if (!number.digits.empty() &&
      static_cast<long long>(number.digits.size()) + number.exponent + kDecimals > 19) {
    // One digit with exponent 15 counts 1 + 15 + 4 = 20 and is refused; with exponent 14 it is 19
    // and goes on to the exact limit check.
    return false;
  }
  int64_t raw = 0;
  // Ties go to the even last digit: 0.00005 becomes raw 0 and 0.00015 becomes raw 2. On failure
  // value is left untouched.
  if (!RawFromDigits(ScaledDigits(number, kDecimals, TDecimalRounding::HalfToEven), number.negative,
                     raw)) {
    return false;
  }
  value = Currency::FromRaw(raw);
  return true;
}

Currency StrToCurr(std::string_view text) {
  Currency value;
  if (!TryStrToCurr(text, value)) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  }
  return value;
}

int64_t RoundHalfEven(long double value) {
  constexpr long double kLimit = 9223372036854775808.0L;  // 2^63
  // The range is half open: -2^63 fits in int64_t, 2^63 does not. NaN and infinities are refused
  // here too.
  if (!std::isfinite(value) || value < -kLimit || value >= kLimit) {
    throw EOverflow("Value " + FloatToStr(static_cast<double>(value)) + " out of integer range");
  }
  const long double floor = std::floor(value);
  const long double fraction = value - floor;
  long double rounded = floor;
  // Because floor goes downwards, the fraction is never negative: 2.5 stays at 2, 3.5 goes to 4,
  // and -2.5 has floor -3, which is odd, and goes to -2.
  if (fraction > 0.5L || (fraction == 0.5L && std::fmod(floor, 2.0L) != 0)) rounded = floor + 1;
  // Rounding up may reach 2^63 even though the value itself was below it.
  if (rounded >= kLimit) throw EOverflow("Value out of integer range");
  return static_cast<int64_t>(rounded);
}

Currency CurrFromDouble(double value) {
  try {
    // Widened before scaling, so the product is computed in long double. An overflow is raised
    // again below with the money message.
    return Currency::FromRaw(RoundHalfEven(static_cast<long double>(value) * Currency::kScale));
  } catch (const EOverflow&) {
    throw MoneyOverflow();
  }
}

std::string FormatFloat(const std::string& mask, double value) {
  // Parsed before the finite test, so a bad mask raises even for NaN or infinity, which are
  // otherwise written without the mask.
  const TFormatMask parsed = ParseMask(mask);
  if (!std::isfinite(value)) return FloatToStr(value);
  return FormatDecimal(parsed, DecimalFromDouble(value, 15));
}

std::string FormatFloat(const std::string& mask, Currency value) {
  return FormatDecimal(ParseMask(mask), DecimalFromCurrency(value));
}
