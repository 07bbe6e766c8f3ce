/*
 * Translates between the host's tagged record and the platform's Variant: the tag picks the
 * payload member on the way in, and the Variant's type picks the tag on the way out. Reading
 * leaves the record untouched, while writing a string allocates a counted text that
 * ClearHostVariant later frees. The directions are not mirror images, since a date or OLE text
 * read in would go back out as a counted text. A type with no case raises EVariantError either
 * way.
 */
#include "shell/HostVariant.h"

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/Text.h"
#include "platform/rtl/Utf8.h"
#include "shell/CountedText.h"

namespace {
THostVariant HostVariantOf(THostVarType type) {
  THostVariant value{};
  value.VType = type;
  return value;
}

// A host's unsigned 64-bit number; one beyond the platform's integers
// travels as a double.
Variant UnsignedOf(uint64_t number) {
  // The limit is compared as unsigned, because casting the number first would turn 2^63 negative.
  // That value, 9223372036854775808, leaves as a double; doubles of this size can lose low digits.
  if (number > static_cast<uint64_t>(INT64_MAX)) return Variant(static_cast<double>(number));
  return Variant(static_cast<int64_t>(number));
}

// The double whose shortest text is that of the single: 0.1f reads as 0.1,
// not as 0.100000001490116.
Variant SingleOf(float number) {
  char text[32];
  // to_chars writes the shortest digits that read back as the same float and adds no terminator,
  // so end tells the parse where to stop.
  const auto end = std::to_chars(text, text + sizeof text, number).ptr;
  double value = 0;
  std::from_chars(text, end, value);
  return Variant(value);
}

// A whole number exactly (an integer, or money with up to four decimals),
// any other as the nearest double.
Variant DecimalOf(const THostVariant& value) {
  THostDecimal decimal;
  // The decimal overlays the record from its first byte, so it is copied as bytes instead of read
  // from a payload member.
  std::memcpy(&decimal, &value, sizeof decimal);
  unsigned scale = decimal.Scale;
  if (scale > 28) throw EVariantError(Format("Invalid decimal scale (%d)", int(scale)));
  const bool negative = (decimal.Sign & 0x80) != 0;
  // A magnitude within 63 bits can be negated without overflow. Dropping trailing zeros makes 5.00
  // (500, scale 2) the integer 5, and a zero of whatever scale the integer 0.
  if (decimal.Hi32 == 0 && decimal.Lo64 <= static_cast<uint64_t>(INT64_MAX)) {
    int64_t number = static_cast<int64_t>(decimal.Lo64);
    while (scale > 0 && number % 10 == 0) number /= 10, --scale;
    if (negative) number = -number;
    if (scale == 0) return Variant(number);
    // Raw money counts ten-thousandths: 12.34 arrives as 1234 with scale 2, factor becomes 100 and
    // the raw amount 123400.
    int64_t factor = 1;
    for (unsigned i = scale; i < 4; ++i) factor *= 10;
    // Dividing the limits by factor tests the product before it could overflow. More than four
    // decimals, or too large an amount, falls through to the double.
    if (scale <= 4 && number <= INT64_MAX / factor && number >= INT64_MIN / factor)
      return Variant(Currency::FromRaw(number * factor));
  }
  // Hi32 counts units of 2^64. The divisions run in long double and the result narrows to double
  // once, at the end.
  long double number = std::ldexp(static_cast<long double>(decimal.Hi32), 64) + decimal.Lo64;
  for (unsigned i = 0; i < scale; ++i) number /= 10;
  return Variant(static_cast<double>(negative ? -number : number));
}

// An OLE date as "yyyy-mm-dd", with " hh:nn:ss" when it has a time of day.
// The fraction is the time of day also before 1899-12-30: -1.25 is
// 1899-12-29 06:00.
Variant DateOf(double date) {
  // 0100-01-01 to 9999-12-31, the range of OLE dates.
  if (!(date >= -657434.0 && date < 2958466.0))
    throw EVariantError(Format("Invalid date (%s)", FloatToStr(date).c_str()));
  // The cast truncates toward zero, which suits negative dates: -2.5 gives day -2 and 12:00, where
  // rounding down would give day -3. The range test above has already turned NaN away.
  auto days = static_cast<int64_t>(date);
  constexpr int64_t kMsPerDay = 86'400'000;
  int64_t ms = std::llround(std::fabs(date - static_cast<double>(days)) * kMsPerDay);
  // Rounding can reach a full day: 0.999999999 gives 86400000 ms, which becomes midnight of the
  // next day instead of 24:00:00.
  if (ms >= kMsPerDay) ms -= kMsPerDay, ++days;
  using namespace std::chrono;
  const year_month_day day{sys_days{1899y / December / 30} + std::chrono::days{days}};
  std::string text =
      FormatDateIso(int(day.year()), int(unsigned(day.month())), int(unsigned(day.day())));
  // Leftover milliseconds are dropped, so a time of day under one second yields the date alone.
  const int64_t seconds = ms / 1000;
  if (seconds == 0) return Variant(text);
  char time[16];
  std::snprintf(time, sizeof time, " %02d:%02d:%02d", int(seconds / 3600), int(seconds / 60 % 60),
                int(seconds % 60));
  return Variant(text + time);
}

// The characters of an OLE text, their count taken from the length before
// them.
Variant OleTextOf(TOleText text) {
  if (!text) return Variant(std::string());
  uint32_t bytes = 0;
  // The four bytes before the text hold its length in bytes, so 10 means five UTF-16 units. A zero
  // character inside the text does not end it.
  std::memcpy(&bytes, reinterpret_cast<const char*>(text) - sizeof bytes, sizeof bytes);
  return Variant(Utf16ToUtf8(std::u16string_view(text, bytes / sizeof(char16_t))));
}
}  // namespace

Variant HostVariantToVariant(const THostVariant& value) {
  switch (value.VType) {
    case hvtEmpty:
      return Variant();
    case hvtNull:
      return Variant::Null();
    case hvtShortInt:
      return Variant(value.VShortInt);
    case hvtByte:
      return Variant(value.VByte);
    case hvtSmallint:
      return Variant(value.VSmallint);
    case hvtWord:
      return Variant(value.VWord);
    case hvtInteger:
    case hvtInt:
      return Variant(value.VInteger);
    case hvtLongWord:
    case hvtUInt:
      return Variant(value.VLongWord);
    case hvtInt64:
      return Variant(value.VInt64);
    case hvtUInt64:
      return UnsignedOf(value.VUInt64);
    case hvtSingle:
      return SingleOf(value.VSingle);
    case hvtDouble:
      return Variant(value.VDouble);
    case hvtCurrency:
      return Variant(Currency::FromRaw(value.VCurrency));
    case hvtDecimal:
      return DecimalOf(value);
    case hvtDate:
      return DateOf(value.VDate);
    case hvtBoolean:
      return Variant(value.VBoolean != 0);
    case hvtOleStr:
      return OleTextOf(value.VOleStr);
    case hvtString:
      return Variant(ReadCountedText(value.VString));
  }
  throw EVariantError(Format("Invalid variant type (%d)", value.VType));
}

THostVariant VariantToHostVariant(const Variant& value) {
  switch (value.VarType()) {
    case TVarType::varEmpty:
      return HostVariantOf(hvtEmpty);
    case TVarType::varNull:
      return HostVariantOf(hvtNull);
    case TVarType::varBoolean: {
      THostVariant result = HostVariantOf(hvtBoolean);
      // OLE's True has all bits set, hence -1; the reading side takes any nonzero value as true.
      result.VBoolean = value.AsBoolean() ? -1 : 0;
      return result;
    }
    case TVarType::varInteger: {
      // The host's integers are 32 bits wide; a wider one travels as a double.
      const int64_t number = value.AsInteger();
      // 2147483648 is one too many and is passed on as a double, whose case ends the recursion.
      if (number < INT32_MIN || number > INT32_MAX)
        return VariantToHostVariant(Variant(static_cast<double>(number)));
      THostVariant result = HostVariantOf(hvtInteger);
      result.VInteger = static_cast<int32_t>(number);
      return result;
    }
    case TVarType::varDouble: {
      THostVariant result = HostVariantOf(hvtDouble);
      result.VDouble = value.AsDouble();
      return result;
    }
    case TVarType::varCurrency: {
      THostVariant result = HostVariantOf(hvtCurrency);
      result.VCurrency = value.AsCurrency().Raw();
      return result;
    }
    case TVarType::varString: {
      THostVariant result = HostVariantOf(hvtString);
      result.VString = NewCountedText(value.AsString());
      return result;
    }
  }
  throw EVariantError("Invalid variant type");
}

void ClearHostVariant(THostVariant& value) {
  if (value.VType == hvtString) FreeCountedText(value.VString);
  // With the tag back at Empty, a second call frees nothing.
  value = HostVariantOf(hvtEmpty);
}
