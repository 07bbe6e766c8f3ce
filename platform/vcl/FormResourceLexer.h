// Splits form-resource text into tokens. Strings are single-quoted with ''
// for a quote and may be joined with #nnn character codes ('a'#20803'b');
// numbers may be negative, decimal or $hex; identifiers may hold dots
// (Font.Name). Every token carries its line.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct TResToken {
  enum class TKind { Identifier, Integer, Float, String, Symbol, End };
  TKind Kind = TKind::End;
  std::string Text;  // identifier, string contents, or the symbol character
  int64_t Integer = 0;
  double Float = 0;
  int Line = 0;
};

// Raises EFilerError "file(line): message" on a character that starts no token
// or an unterminated string.
std::vector<TResToken> TokenizeFormResource(const std::string& text, const std::string& fileName);
