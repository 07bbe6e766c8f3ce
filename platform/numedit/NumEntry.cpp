/*
 * Checks typed text for sign, grouping and decimal count, then rebuilds it as a plain numeral for
 * TryStrToCurr, whose verdict becomes the result. "-1,234.5" reaches that call as "-1234.5".
 */
#include "platform/numedit/NumEntry.h"

#include <string>

#include "platform/rtl/Text.h"

namespace {
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The integer digits with their "," separators removed; false when the
// separators do not group the digits in threes.
bool UngroupDigits(std::string_view digits, std::string& plain) {
  const size_t firstComma = digits.find(',');
  if (firstComma == std::string_view::npos) {
    plain.assign(digits);
    return true;
  }
  // One to three digits must stand before the first comma, so ",123" and "1234,567" are refused.
  if (firstComma == 0 || firstComma > 3) return false;
  // Each step of 4 spans a comma and its three digits. "1,234,567" passes with commas at 1 and 5;
  // "1,23" fails because only 3 characters remain from its comma.
  for (size_t i = firstComma; i < digits.size(); i += 4) {
    if (digits[i] != ',' || digits.size() - i < 4) return false;
    for (size_t k = i + 1; k < i + 4; ++k)
      if (!IsDigit(digits[k])) return false;
  }
  for (char c : digits)
    if (c != ',') plain += c;
  return true;
}
}  // namespace

bool ParseNumEntry(std::string_view text, int decimals, Currency& value) {
  const std::string trimmed = Trim(text);
  std::string_view rest = trimmed;
  const bool negative = !rest.empty() && rest.front() == '-';
  if (negative) rest.remove_prefix(1);

  // A second point stays in the fraction, where the digit check refuses it.
  const size_t point = rest.find('.');
  const std::string_view integer = rest.substr(0, point);
  const std::string_view fraction =
      point == std::string_view::npos ? std::string_view() : rest.substr(point + 1);
  if (point != std::string_view::npos && decimals == 0) return false;
  if (fraction.size() > static_cast<size_t>(decimals)) return false;
  for (char c : integer)
    if (!IsDigit(c) && c != ',') return false;
  for (char c : fraction)
    if (!IsDigit(c)) return false;

  std::string digits;
  if (!UngroupDigits(integer, digits)) return false;
  if (digits.empty() && fraction.empty()) {
    value = Currency();
    return true;
  }
  std::string numeral = negative ? "-" : "";
  // A fraction typed alone gets a leading zero: ".5" becomes "0.5".
  numeral += digits.empty() ? "0" : digits;
  if (!fraction.empty()) numeral += "." + std::string(fraction);
  return TryStrToCurr(numeral, value);
}
