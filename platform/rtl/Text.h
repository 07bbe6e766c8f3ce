// Text helpers of the runtime library: trimming, quoting, ASCII case,
// integer conversions and the %s/%d message formatter.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

// Remove leading and/or trailing blanks and control characters (bytes <= ' ').
std::string Trim(std::string_view text);
std::string TrimLeft(std::string_view text);
std::string TrimRight(std::string_view text);

// The text between single quotes, each embedded single quote doubled.
std::string QuotedStr(std::string_view text);

// Letter case of ASCII letters only; other bytes stay as they are.
std::string UpperCase(std::string_view text);
std::string LowerCase(std::string_view text);
// Compares with ASCII letters upper-cased: < 0, 0 or > 0.
int CompareText(std::string_view a, std::string_view b);
bool SameText(std::string_view a, std::string_view b);

std::string IntToStr(int64_t value);
// Decimal integer with optional sign; leading and trailing blanks allowed.
// StrToInt raises EConvertError "'x' is not a valid integer value".
bool TryStrToInt(std::string_view text, int& value);
int StrToInt(std::string_view text);
int StrToIntDef(std::string_view text, int defaultValue);
bool TryStrToInt64(std::string_view text, int64_t& value);

// One argument of Format: an integer or a text.
class TFormatArg {
 public:
  template <class T>
  requires std::is_integral_v<T> TFormatArg(T value) : value_(static_cast<int64_t>(value)) {}
  TFormatArg(std::string_view text) : value_(std::string(text)) {}
  TFormatArg(const std::string& text) : value_(text) {}
  TFormatArg(const char* text) : value_(std::string(text)) {}

  const std::variant<int64_t, std::string>& Value() const { return value_; }

 private:
  std::variant<int64_t, std::string> value_;
};

// Replaces %s (a text), %d (an integer) and %% in order. A missing argument
// or one of the wrong kind raises EConvertError
// "Format 'fmt' invalid or incompatible with argument".
std::string FormatArgs(const std::string& format, std::initializer_list<TFormatArg> args);

template <class... Args>
std::string Format(const std::string& format, const Args&... args) {
  return FormatArgs(format, {TFormatArg(args)...});
}
