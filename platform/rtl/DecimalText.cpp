/*
 * Turns text and doubles into a sign, a digit string and a power of ten, and turns that form back
 * into text. ParseDecimal and DecimalFromDouble produce the form; ScaledDigits and PlainText
 * consume it. Digits are handled as characters, so the rounding in ScaledDigits is exact in
 * decimal, while DecimalFromDouble leaves its rounding to snprintf. The consumers recognise zero
 * by an empty digit string, so a producer must not leave zeros standing in front.
 */
#include "platform/rtl/DecimalText.h"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "platform/rtl/Text.h"

namespace {

// Exponents beyond this are clamped: no money or double value needs more,
// and it bounds the length of the digit strings built from them.
constexpr int kExponentLimit = 10000;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

void RemoveLeadingZeros(TDecimal& number) {
  const size_t first = number.digits.find_first_not_of('0');
  number.digits.erase(0, first == std::string::npos ? number.digits.size() : first);
}

bool ParseExponent(std::string_view text, int& exponent) {
  bool negative = false;
  if (!text.empty() && (text[0] == '+' || text[0] == '-')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  if (text.empty()) return false;
  long long value = 0;
  for (char c : text) {
    if (!IsDigit(c)) return false;
    // Growth stops once the limit is reached, so a long run of digits cannot overflow, yet the
    // remaining characters are still checked. "99999" passes 9999, ends at 99999 and is then
    // clamped to 10000.
    if (value < kExponentLimit) value = value * 10 + (c - '0');
  }
  if (value > kExponentLimit) value = kExponentLimit;
  exponent = static_cast<int>(negative ? -value : value);
  return true;
}

// Whether dropping `dropped` (the digits after the kept ones) rounds the
// kept digits up.
bool RoundsUp(std::string_view kept, std::string_view dropped, TDecimalRounding rounding) {
  // The first dropped digit decides unless it is 5; then any later nonzero digit rounds up, and an
  // exact tie falls to the parity of the last kept digit. Under HalfToEven "2|5" stays 2, "3|5"
  // becomes 4 and "2|51" becomes 3.
  if (dropped.empty() || dropped[0] < '5') return false;
  if (dropped[0] > '5' || rounding == TDecimalRounding::HalfAwayFromZero) return true;
  if (dropped.find_first_not_of('0', 1) != std::string_view::npos) return true;
  const char last = kept.empty() ? '0' : kept.back();
  return (last - '0') % 2 != 0;
}

// Carries from the right: "199" becomes "200", and "99" becomes "00" and then "100". An empty
// string becomes "1", which ScaledDigits needs when no digit was kept.
void IncrementDigits(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

bool ParseDecimal(std::string_view text, TDecimal& number) {
  const std::string trimmed = Trim(text);
  std::string_view rest = trimmed;
  TDecimal parsed;
  if (!rest.empty() && (rest[0] == '+' || rest[0] == '-')) {
    parsed.negative = rest[0] == '-';
    rest.remove_prefix(1);
  }
  size_t i = 0;
  while (i < rest.size() && IsDigit(rest[i])) parsed.digits += rest[i++];
  bool anyDigit = !parsed.digits.empty();
  if (i < rest.size() && rest[i] == '.') {
    ++i;
    while (i < rest.size() && IsDigit(rest[i])) {
      parsed.digits += rest[i++];
      // Each decimal joins the digits and lowers the exponent by one: "12.50" gives "1250" with
      // exponent -2.
      --parsed.exponent;
      anyDigit = true;
    }
  }
  if (!anyDigit) return false;
  if (i < rest.size() && (rest[i] == 'E' || rest[i] == 'e')) {
    int exponent = 0;
    if (!ParseExponent(rest.substr(i + 1), exponent)) return false;
    // The written exponent adds to the one the decimals left: "1.5e3" gives "15" with -1 + 3 = 2.
    parsed.exponent += exponent;
    i = rest.size();
  }
  if (i != rest.size()) return false;
  RemoveLeadingZeros(parsed);
  // Zero gets a single exponent but keeps its sign, from which TryStrToFloat makes -0.0.
  if (parsed.digits.empty()) parsed.exponent = 0;
  // Assigned only after every check, so a failed parse leaves the caller's number untouched.
  number = std::move(parsed);
  return true;
}

TDecimal DecimalFromDouble(double value, int significantDigits) {
  TDecimal number;
  if (value == 0) return number;
  char buffer[64];
  // One digit stands before the point, hence one decimal fewer than significant digits. The value
  // must be finite, because the text of an infinity or NaN has no 'e' to split at.
  std::snprintf(buffer, sizeof buffer, "%.*e", significantDigits - 1, std::fabs(value));
  // buffer is "d.ddddde+XX" (or "de+XX" for one digit).
  std::string_view text = buffer;
  const size_t e = text.find('e');
  for (char c : text.substr(0, e)) {
    if (c != '.') number.digits += c;
  }
  int exponent = 0;
  // from_chars accepts a minus sign but no plus sign, so only '+' is skipped.
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  exponent);
  number.negative = value < 0;
  // Moves the point from behind the first digit to behind the last: 1234.5 at five digits prints
  // "1.2345e+03", giving "12345" with 3 - 4 = -1.
  number.exponent = exponent - (static_cast<int>(number.digits.size()) - 1);
  RemoveTrailingZeros(number);
  return number;
}

std::string ScaledDigits(const TDecimal& number, int decimals, TDecimalRounding rounding) {
  if (number.digits.empty()) return "0";
  // A negative shift is the number of digits to drop. 12.345 ("12345", exponent -3) at 2 decimals
  // has shift -1, keeps "1234" and drops "5": 1234 under HalfToEven, 1235 under HalfAwayFromZero.
  // The sign plays no part.
  const long long shift = static_cast<long long>(number.exponent) + decimals;
  if (shift >= 0) return number.digits + std::string(static_cast<size_t>(shift), '0');
  const long long keptCount = static_cast<long long>(number.digits.size()) + shift;
  std::string kept;
  std::string dropped;
  if (keptCount >= 0) {
    kept = number.digits.substr(0, static_cast<size_t>(keptCount));
    dropped = number.digits.substr(static_cast<size_t>(keptCount));
  } else {
    // Every digit lies beyond the first dropped place, which holds a zero.
    dropped = "0";
  }
  if (RoundsUp(kept, dropped, rounding)) IncrementDigits(kept);
  const size_t first = kept.find_first_not_of('0');
  return first == std::string::npos ? "0" : kept.substr(first);
}

std::string PlainText(const TDecimal& number) {
  if (number.digits.empty()) return "0";
  std::string text = number.negative ? "-" : "";
  // Counts the digits before the point: "125" with exponent -1 gives 2 and "12.5"; "1" with -4
  // gives -3, so three zeros follow "0.".
  const long long pointAt = static_cast<long long>(number.digits.size()) + number.exponent;
  if (number.exponent >= 0) {
    text += number.digits + std::string(static_cast<size_t>(number.exponent), '0');
  } else if (pointAt > 0) {
    text += number.digits.substr(0, static_cast<size_t>(pointAt)) + "." +
            number.digits.substr(static_cast<size_t>(pointAt));
  } else {
    text += "0." + std::string(static_cast<size_t>(-pointAt), '0') + number.digits;
  }
  return text;
}

void RemoveTrailingZeros(TDecimal& number) {
  const size_t last = number.digits.find_last_not_of('0');
  if (last == std::string::npos) {
    number.digits.clear();
    number.exponent = 0;
    return;
  }
  // The value stays the same: "1500" with exponent -2 becomes "15" with exponent 0.
  number.exponent += static_cast<int>(number.digits.size() - 1 - last);
  number.digits.erase(last + 1);
}
