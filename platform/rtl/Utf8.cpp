/*
 * Converts between UTF-8, code points and UTF-16, replacing damaged input instead of failing.
 * Validation and the conversion to UTF-16 both loop over DecodeUtf8, which advances the shared
 * position by at least one byte even on an error, so the loops end. The opposite direction joins
 * surrogate pairs and hands each code point to AppendUtf8.
 */
#include "platform/rtl/Utf8.h"

namespace {
constexpr char16_t kReplacement = 0xFFFD;
}  // namespace

std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& pos) {
  const auto lead = static_cast<unsigned char>(text[pos++]);
  if (lead < 0x80) return lead;
  int extra = 0;
  char32_t point = 0;
  char32_t least = 0;
  if ((lead & 0xE0) == 0xC0) {
    // least is the smallest point that needs this length; anything below it is an overlong form,
    // such as C0 80 for zero.
    extra = 1, point = lead & 0x1F, least = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    extra = 2, point = lead & 0x0F, least = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    extra = 3, point = lead & 0x07, least = 0x10000;
  } else {
    return std::nullopt;
  }
  for (int i = 0; i < extra; ++i) {
    // The offending byte is not consumed and is decoded next as a lead: E2 41 becomes U+FFFD
    // followed by "A".
    if (pos >= text.size() || (static_cast<unsigned char>(text[pos]) & 0xC0) != 0x80)
      return std::nullopt;
    point = (point << 6) | (static_cast<unsigned char>(text[pos++]) & 0x3F);
  }
  const bool surrogate = point >= 0xD800 && point <= 0xDFFF;
  // The range test also catches leads F5 to F7, which pass the mask above but give points from
  // 0x140000 up.
  if (point < least || point > 0x10FFFF || surrogate) return std::nullopt;
  return point;
}

bool IsValidUtf8(std::string_view text) {
  size_t pos = 0;
  while (pos < text.size())
    if (!DecodeUtf8(text, pos)) return false;
  return true;
}

std::u16string Utf8ToUtf16(std::string_view text) {
  std::u16string result;
  // Enough room for any input: each unit comes from at least one byte, and a surrogate pair from
  // four.
  result.reserve(text.size());
  size_t pos = 0;
  while (pos < text.size()) {
    const std::optional<char32_t> point = DecodeUtf8(text, pos);
    if (!point) {
      result.push_back(kReplacement);
    } else if (*point < 0x10000) {
      result.push_back(static_cast<char16_t>(*point));
    } else {
      // U+1F600 gives offset 0xF600: the upper ten bits, 0x3D, make D83D and the lower ten, 0x200,
      // make DE00.
      const char32_t offset = *point - 0x10000;
      result.push_back(static_cast<char16_t>(0xD800 + (offset >> 10)));
      result.push_back(static_cast<char16_t>(0xDC00 + (offset & 0x3FF)));
    }
  }
  return result;
}

// The point is not checked: a surrogate would be written as three bytes that DecodeUtf8 refuses.
void AppendUtf8(std::string& text, char32_t point) {
  if (point < 0x80) {
    text += static_cast<char>(point);
  } else if (point < 0x800) {
    text += static_cast<char>(0xC0 | (point >> 6));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else if (point < 0x10000) {
    text += static_cast<char>(0xE0 | (point >> 12));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  } else {
    text += static_cast<char>(0xF0 | (point >> 18));
    text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
    text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (point & 0x3F));
  }
}

std::string Utf16ToUtf8(std::u16string_view text) {
  std::string result;
  result.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const char16_t unit = text[i];
    const bool high = unit >= 0xD800 && unit <= 0xDBFF;
    if (high && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
      // The increment consumes the low surrogate, so the loop does not meet it again as a lone
      // one.
      AppendUtf8(result, 0x10000 + ((char32_t(unit) - 0xD800) << 10) + (text[++i] - 0xDC00));
    } else if (unit >= 0xD800 && unit <= 0xDFFF) {
      AppendUtf8(result, kReplacement);
    } else {
      AppendUtf8(result, unit);
    }
  }
  return result;
}
