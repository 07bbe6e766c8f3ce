// Conversion of the system's UTF-8 text to the UTF-16 that the spreadsheet
// file format stores.
#pragma once

#include <string>

// Every byte sequence that is no valid UTF-8 becomes U+FFFD, so a damaged
// text still gives a well-formed string in the file.
std::u16string Utf8ToUtf16(const std::string& text);
