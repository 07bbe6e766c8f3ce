// Conversion between the system's UTF-8 text and GBK bytes.
#pragma once

#include <string>
#include <string_view>

// Both raise EConvertError when a byte sequence does not convert.
std::string Utf8ToGbk(std::string_view utf8);
std::string GbkToUtf8(std::string_view gbk);
// GBK to UTF-8 where each byte that does not convert becomes '?'.
std::string GbkToUtf8Replacing(std::string_view gbk);
