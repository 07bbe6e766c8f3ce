#include "platform/rtl/FloatText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <system_error>

#include "platform/rtl/DecimalText.h"
#include "platform/rtl/Exceptions.h"

namespace {

constexpr int kPrecision = 15;

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// Whether the text is digits with an optional sign "-" and an optional
// point between digits: the form a value read back from the engine or from
// the grid has, which the library's exact conversion reads as it stands.
bool IsPlainNumber(std::string_view text) {
  size_t i = !text.empty() && text[0] == '-' ? 1 : 0;
  const size_t intStart = i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  if (i == intStart) return false;
  if (i == text.size()) return true;
  if (text[i] != '.') return false;
  const size_t fracStart = ++i;
  while (i < text.size() && IsDigit(text[i])) ++i;
  return i > fracStart && i == text.size();
}

bool FromChars(std::string_view text, double& value) {
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  return error == std::errc() && end == text.data() + text.size();
}

}  // namespace

TFloatText::TFloatText(double value) {
  if (std::isnan(value)) {
    Append("NAN");
    return;
  }
  if (std::isinf(value)) {
    Append(value < 0 ? "-INF" : "INF");
    return;
  }
  if (value == 0) {
    Append("0");
    return;
  }
  // "d.ddde±XX": the shortest digits that read back as the value. When
  // they are at most 15 and the value has full precision (is no subnormal),
  // no other 15-digit decimal lies as near the value, so they are the value
  // rounded to 15 digits; otherwise the value is rounded to 15 digits
  // exactly as printf's "%.14e" rounds it.
  char scientific[40];
  const double magnitude = std::fabs(value);
  auto result = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                              std::chars_format::scientific);
  std::string_view text(scientific, static_cast<size_t>(result.ptr - scientific));
  size_t e = text.find('e');
  if (e > kPrecision + 1 || !std::isnormal(value)) {
    result = std::to_chars(scientific, scientific + sizeof scientific, magnitude,
                           std::chars_format::scientific, kPrecision - 1);
    text = std::string_view(scientific, static_cast<size_t>(result.ptr - scientific));
    e = text.find('e');
  }
  char digits[kPrecision];
  size_t count = 0;
  for (char c : text.substr(0, e))
    if (c != '.') digits[count++] = c;
  while (count > 1 && digits[count - 1] == '0') --count;
  int leadExponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(),
                  leadExponent);
  const std::string_view kept(digits, count);
  if (value < 0) Append("-");
  if (leadExponent >= kPrecision || leadExponent < -5) {
    Append(kept.substr(0, 1));
    if (count > 1) {
      Append(".");
      Append(kept.substr(1));
    }
    char exponent[8];
    const auto written = std::to_chars(exponent, exponent + sizeof exponent, leadExponent);
    Append("E");
    Append(std::string_view(exponent, static_cast<size_t>(written.ptr - exponent)));
    return;
  }
  // The point lies after the first pointAt digits.
  const int pointAt = leadExponent + 1;
  const int digitCount = static_cast<int>(count);
  if (pointAt <= 0) {
    Append("0.");
    AppendZeros(-pointAt);
    Append(kept);
  } else if (pointAt >= digitCount) {
    Append(kept);
    AppendZeros(pointAt - digitCount);
  } else {
    Append(kept.substr(0, static_cast<size_t>(pointAt)));
    Append(".");
    Append(kept.substr(static_cast<size_t>(pointAt)));
  }
}

void TFloatText::Append(std::string_view part) {
  std::memcpy(text_ + length_, part.data(), part.size());
  length_ += part.size();
}

void TFloatText::AppendZeros(int count) {
  std::memset(text_ + length_, '0', static_cast<size_t>(count));
  length_ += static_cast<size_t>(count);
}

std::string FloatToStr(double value) { return std::string(TFloatText(value).View()); }

bool TryStrToFloat(std::string_view text, double& value) {
  if (IsPlainNumber(text)) return FromChars(text, value);
  TDecimal number;
  if (!ParseDecimal(text, number)) return false;
  if (number.digits.empty()) {
    value = number.negative ? -0.0 : 0.0;
    return true;
  }
  const std::string canonical = number.digits + "e" + std::to_string(number.exponent);
  double magnitude = 0;
  if (!FromChars(canonical, magnitude)) return false;
  value = number.negative ? -magnitude : magnitude;
  return true;
}

double StrToFloat(std::string_view text) {
  double value = 0;
  if (!TryStrToFloat(text, value)) {
    throw EConvertError("'" + std::string(text) + "' is not a valid floating point value");
  }
  return value;
}
