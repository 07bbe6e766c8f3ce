// Floating-point text in the component library's general form.
#pragma once

#include <string>
#include <string_view>

// Shortest text within 15 significant digits: "12.5", "100", "0.1",
// "1234567.89"; scientific ("1.5E20", "1E-6") only when the value needs
// more than 15 integer digits or is below 0.00001. "NAN", "INF", "-INF".
std::string FloatToStr(double value);

// FloatToStr's text in a buffer of its own, for callers that turn many
// values into text and keep none of them as a string.
class TFloatText {
 public:
  explicit TFloatText(double value);
  std::string_view View() const { return std::string_view(text_, length_); }

 private:
  void Append(std::string_view part);
  void AppendZeros(int count);

  char text_[32];
  size_t length_ = 0;
};

// Blanks around are trimmed; optional sign, digits, optional point and
// decimals, optional exponent. StrToFloat raises EConvertError
// "'x' is not a valid floating point value".
bool TryStrToFloat(std::string_view text, double& value);
double StrToFloat(std::string_view text);
