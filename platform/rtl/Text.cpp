/*
 * Converts and reshapes byte strings without consulting a locale. Two scanning helpers find the
 * first kept byte and the end of the kept text, and both trimming and integer parsing build on
 * them. The integer readers form a chain: the 64-bit reader does the parsing, the int version
 * narrows its result, and the outer two turn a failure into an exception or a default. The
 * formatter walks its format string once and consumes arguments strictly from left to right.
 */
#include "platform/rtl/Text.h"

#include <charconv>
#include <limits>

#include "platform/rtl/Exceptions.h"

namespace {

// The cast matters where char is signed: UTF-8 bytes from 0x80 up would otherwise be negative and
// count as blank.
bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= ' '; }

char AsciiUpper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }
char AsciiLower(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

size_t FirstKept(std::string_view text) {
  size_t first = 0;
  while (first < text.size() && IsBlankOrControl(text[first])) ++first;
  return first;
}

size_t EndOfKept(std::string_view text) {
  size_t end = text.size();
  while (end > 0 && IsBlankOrControl(text[end - 1])) --end;
  return end;
}

}  // namespace

std::string Trim(std::string_view text) {
  const size_t first = FirstKept(text);
  // Text of blanks only has first at its end while EndOfKept gives 0, so the subtraction below
  // would wrap around.
  if (first == text.size()) return {};
  return std::string(text.substr(first, EndOfKept(text) - first));
}

std::string TrimLeft(std::string_view text) { return std::string(text.substr(FirstKept(text))); }

std::string TrimRight(std::string_view text) {
  return std::string(text.substr(0, EndOfKept(text)));
}

std::string QuotedStr(std::string_view text) {
  std::string quoted = "'";
  for (char c : text) {
    if (c == '\'') quoted += '\'';
    quoted += c;
  }
  quoted += '\'';
  return quoted;
}

std::string UpperCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = AsciiUpper(c);
  return result;
}

std::string LowerCase(std::string_view text) {
  std::string result(text);
  for (char& c : result) c = AsciiLower(c);
  return result;
}

int CompareText(std::string_view a, std::string_view b) {
  const size_t common = std::min(a.size(), b.size());
  for (size_t i = 0; i < common; ++i) {
    // Compared as unsigned bytes, so non-ASCII bytes sort after ASCII whatever the sign of char.
    const auto ca = static_cast<unsigned char>(AsciiUpper(a[i]));
    const auto cb = static_cast<unsigned char>(AsciiUpper(b[i]));
    if (ca != cb) return ca < cb ? -1 : 1;
  }
  // With an equal common part the shorter text comes first: "ab" sorts before "ABC".
  if (a.size() == b.size()) return 0;
  return a.size() < b.size() ? -1 : 1;
}

bool SameText(std::string_view a, std::string_view b) {
  // The cheap length test comes first; changing ASCII case never alters the length.
  return a.size() == b.size() && CompareText(a, b) == 0;
}

std::string IntToStr(int64_t value) { return std::to_string(value); }

// Leaves value untouched on failure, so a caller's preset survives.
bool TryStrToInt64(std::string_view text, int64_t& value) {
  std::string_view digits = text.substr(FirstKept(text));
  digits = digits.substr(0, EndOfKept(digits));
  bool negative = false;
  if (!digits.empty() && (digits[0] == '+' || digits[0] == '-')) {
    negative = digits[0] == '-';
    digits.remove_prefix(1);
  }
  // One sign at most: "+-5" still has "-5" here and is refused, as is a sign followed by a blank.
  if (digits.empty() || digits[0] < '0' || digits[0] > '9') return false;
  // Read the magnitude as unsigned so that the most negative value fits.
  uint64_t magnitude = 0;
  const auto [end, error] =
      std::from_chars(digits.data(), digits.data() + digits.size(), magnitude);
  // Refuses both a magnitude beyond 64 bits and trailing characters, such as "12x", where end
  // stops at the x.
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  // The negative side reaches one further: 9223372036854775808 passes with a minus sign and fails
  // without it.
  const uint64_t limit =
      static_cast<uint64_t>(std::numeric_limits<int64_t>::max()) + (negative ? 1 : 0);
  if (magnitude > limit) return false;
  // Negating in unsigned arithmetic avoids signed overflow for the most negative value, whose
  // magnitude has no positive int64_t.
  value = negative ? static_cast<int64_t>(0 - magnitude) : static_cast<int64_t>(magnitude);
  return true;
}

bool TryStrToInt(std::string_view text, int& value) {
  int64_t wide = 0;
  if (!TryStrToInt64(text, wide) || wide < std::numeric_limits<int>::min() ||
      wide > std::numeric_limits<int>::max()) {
    return false;
  }
  value = static_cast<int>(wide);
  return true;
}

int StrToInt(std::string_view text) {
  int value = 0;
  if (!TryStrToInt(text, value)) {
    throw EConvertError("'" + std::string(text) + "' is not a valid integer value");
  }
  return value;
}

int StrToIntDef(std::string_view text, int defaultValue) {
  int value = 0;
  return TryStrToInt(text, value) ? value : defaultValue;
}

std::string FormatArgs(const std::string& format, std::initializer_list<TFormatArg> args) {
  const auto fail = [&format]() {
    return EConvertError("Format '" + format + "' invalid or incompatible with argument");
  };
  std::string result;
  auto next = args.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    if (format[i] != '%') {
      result += format[i];
      continue;
    }
    // Steps onto the conversion character; a lone % at the end of the format has none.
    if (++i == format.size()) throw fail();
    const char conversion = format[i];
    if (conversion == '%') {
      result += '%';
      continue;
    }
    // Checked after %% is handled, since that takes no argument. Arguments left over at the end
    // are ignored.
    if (next == args.end()) throw fail();
    const auto& value = next->Value();
    ++next;
    if (conversion == 's' && std::holds_alternative<std::string>(value)) {
      result += std::get<std::string>(value);
    } else if (conversion == 'd' && std::holds_alternative<int64_t>(value)) {
      result += IntToStr(std::get<int64_t>(value));
    } else {
      throw fail();
    }
  }
  return result;
}
