// The system's UTF-8 text read code point by code point: validation and the
// UTF-16 that file formats such as the spreadsheet's store.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Decodes the code point starting at text[pos] (pos < text.size()) and moves
// pos past the bytes it read. A sequence that is no valid UTF-8 (a stray or
// missing continuation byte, an overlong form, a surrogate, a point beyond
// U+10FFFF) gives nothing; pos is then past its lead and the continuation
// bytes read before the fault.
std::optional<char32_t> DecodeUtf8(std::string_view text, size_t& pos);

bool IsValidUtf8(std::string_view text);

// Every byte sequence that is no valid UTF-8 becomes U+FFFD, so a damaged
// text still gives a well-formed string.
std::u16string Utf8ToUtf16(std::string_view text);
// Appends the UTF-8 bytes of one code point (at most U+10FFFF).
void AppendUtf8(std::string& text, char32_t point);
// A lone surrogate becomes U+FFFD.
std::string Utf16ToUtf8(std::u16string_view text);
