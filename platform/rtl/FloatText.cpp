#include "platform/rtl/FloatText.h"

#include <charconv>
#include <cmath>

#include "platform/rtl/DecimalText.h"
#include "platform/rtl/Exceptions.h"

namespace {

constexpr int kPrecision = 15;

std::string ScientificText(const TDecimal& number) {
  const int leadExponent = number.exponent + static_cast<int>(number.digits.size()) - 1;
  std::string text = number.negative ? "-" : "";
  text += number.digits.substr(0, 1);
  if (number.digits.size() > 1) text += "." + number.digits.substr(1);
  return text + "E" + std::to_string(leadExponent);
}

}  // namespace

std::string FloatToStr(double value) {
  if (std::isnan(value)) return "NAN";
  if (std::isinf(value)) return value < 0 ? "-INF" : "INF";
  const TDecimal number = DecimalFromDouble(value, kPrecision);
  if (number.digits.empty()) return "0";
  const int leadExponent = number.exponent + static_cast<int>(number.digits.size()) - 1;
  if (leadExponent >= kPrecision || leadExponent < -5) return ScientificText(number);
  return PlainText(number);
}

bool TryStrToFloat(std::string_view text, double& value) {
  TDecimal number;
  if (!ParseDecimal(text, number)) return false;
  if (number.digits.empty()) {
    value = number.negative ? -0.0 : 0.0;
    return true;
  }
  const std::string canonical = number.digits + "e" + std::to_string(number.exponent);
  double magnitude = 0;
  const auto [end, error] =
      std::from_chars(canonical.data(), canonical.data() + canonical.size(), magnitude);
  if (error != std::errc() || end != canonical.data() + canonical.size()) return false;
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
