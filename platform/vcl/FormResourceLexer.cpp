/*
 * Turns resource text into a token list in one pass from left to right, closed by an End token.
 * Run skips blanks, stamps the token with the current line and picks a reader by the first
 * character; the reader moves pos_ just past what it consumed. The line count advances only while
 * blanks are skipped, which is enough because no token can contain a newline. The first fault
 * throws, so a caller gets the whole list or nothing.
 */
#include "platform/vcl/FormResourceLexer.h"

#include <charconv>
#include <cstdlib>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"

namespace {
// Plain ASCII ranges, so the result does not depend on the locale. A byte of a Chinese character
// outside quotes therefore starts no token and is refused.
bool IsIdentStart(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_';
}
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsHexDigit(char ch) {
  return IsDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

// Holds references to the text and the file name, so both must outlive it. Run leaves pos_ at the
// end, so one lexer serves one text.
class TLexer {
 public:
  TLexer(const std::string& text, const std::string& fileName) : text_(text), file_(fileName) {}

  std::vector<TResToken> Run() {
    std::vector<TResToken> tokens;
    for (;;) {
      SkipBlanks();
      TResToken token;
      token.Line = line_;
      if (pos_ >= text_.size()) {
        // The token still has its default kind, End, and carries the last line, which gives the
        // parser a place to report when input stops too early.
        tokens.push_back(token);
        return tokens;
      }
      const char ch = text_[pos_];
      // A minus sign belongs to a number only when a digit or $ follows directly: -12 is one
      // token, while in "- 12" the minus is refused as an invalid character.
      if (IsIdentStart(ch))
        ReadIdentifier(token);
      else if (IsDigit(ch) || ch == '$' ||
               (ch == '-' && pos_ + 1 < text_.size() &&
                (IsDigit(text_[pos_ + 1]) || text_[pos_ + 1] == '$')))
        ReadNumber(token);
      else if (ch == '\'' || ch == '#')
        ReadString(token);
      else if (std::string("=:[](),<>+").find(ch) != std::string::npos)
        ReadSymbol(token);
      else
        Fail(std::string("Invalid character '") + ch + "'");
      tokens.push_back(std::move(token));
    }
  }

 private:
  [[noreturn]] void Fail(const std::string& message) const {
    throw EFilerError(file_ + "(" + std::to_string(line_) + "): " + message);
  }

  void SkipBlanks() {
    while (pos_ < text_.size()) {
      const char ch = text_[pos_];
      // Just the line feed counts, so a CR LF pair advances the line once.
      if (ch == '\n') ++line_;
      if (ch != ' ' && ch != '\t' && ch != '\r' && ch != '\n') {
        // A UTF-8 byte-order mark at the start is no token.
        if (pos_ == 0 && text_.compare(0, 3, "\xEF\xBB\xBF") == 0) {
          pos_ = 3;
          continue;
        }
        return;
      }
      ++pos_;
    }
  }

  void ReadIdentifier(TResToken& token) {
    const size_t start = pos_;
    while (pos_ < text_.size() &&
           (IsIdentStart(text_[pos_]) || IsDigit(text_[pos_]) || text_[pos_] == '.'))
      ++pos_;
    token.Kind = TResToken::TKind::Identifier;
    token.Text = text_.substr(start, pos_ - start);
  }

  // Decimal numbers must fit a signed 64-bit integer (a negative one down to
  // its smallest); a hexadecimal one is a bit pattern of up to 64 bits, or
  // with a minus sign a magnitude as a decimal one. A number beyond that is
  // refused, never cut to some other value.
  void ReadNumber(TResToken& token) {
    const size_t first = pos_;
    const bool negative = text_[pos_] == '-';
    if (negative) ++pos_;
    const bool hexadecimal = text_[pos_] == '$';
    if (hexadecimal) ++pos_;
    // For -$1F, first stays at the minus sign and digits points at the 1: Text keeps the full
    // spelling for messages, while the value is read from 1F alone and becomes -31.
    const size_t digits = pos_;
    while (pos_ < text_.size() && (hexadecimal ? IsHexDigit(text_[pos_]) : IsDigit(text_[pos_])))
      ++pos_;
    if (hexadecimal && pos_ == digits) Fail("Hexadecimal digits expected");
    const bool fraction = !hexadecimal && pos_ < text_.size() && text_[pos_] == '.';
    if (fraction) {
      ++pos_;
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
    }
    // Refuses letters glued to a number, such as 12px or 1e5, instead of splitting them into two
    // tokens.
    if (pos_ < text_.size() && IsIdentStart(text_[pos_])) Fail("Invalid number");
    token.Text = text_.substr(first, pos_ - first);
    if (fraction) {
      token.Kind = TResToken::TKind::Float;
      // Read the same whatever the locale's decimal separator.
      const char* text = token.Text.data();
      // The minus sign stays in the range here, since from_chars accepts one for a floating-point
      // value.
      if (std::from_chars(text, text + token.Text.size(), token.Float).ec != std::errc())
        Fail("Number out of range: " + token.Text);
      return;
    }
    token.Kind = TResToken::TKind::Integer;
    uint64_t magnitude = 0;
    // Reading starts behind the sign and the $, neither of which from_chars takes for an unsigned
    // value.
    const std::errc error = std::from_chars(text_.data() + digits, text_.data() + pos_, magnitude,
                                            hexadecimal ? 16 : 10)
                                .ec;
    // The limit depends on the spelling: -9223372036854775808 passes with magnitude 2^63, the same
    // digits without the minus are refused, and $FFFFFFFFFFFFFFFF passes as a bit pattern and ends
    // up as -1.
    const uint64_t largest = negative      ? uint64_t{1} << 63
                             : hexadecimal ? UINT64_MAX
                                           : uint64_t{INT64_MAX};
    if (error != std::errc() || magnitude > largest) Fail("Number out of range: " + token.Text);
    // Unsigned arithmetic, so the smallest number is never negated as a
    // signed one.
    token.Integer = static_cast<int64_t>(negative ? 0 - magnitude : magnitude);
  }

  void ReadString(TResToken& token) {
    token.Kind = TResToken::TKind::String;
    // Quoted pieces and character codes that touch each other build one token: 'a'#20803'b' gives
    // a, U+5143 in UTF-8, then b. A blank between them ends the token.
    while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
      if (text_[pos_] == '#') {
        const size_t start = ++pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        if (pos_ == start) Fail("Character code expected after #");
        // With too many digits strtoul returns its largest value, which the range check below then
        // refuses.
        const unsigned long code =
            std::strtoul(text_.substr(start, pos_ - start).c_str(), nullptr, 10);
        if (code > 0x10FFFF) Fail("Character code out of range");
        AppendUtf8(token.Text, static_cast<uint32_t>(code));
        continue;
      }
      ++pos_;
      for (;;) {
        // A newline ends the search for the closing quote, so a forgotten quote is reported on its
        // own line.
        if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("Unterminated string");
        if (text_[pos_] == '\'') {
          // Two quotes in a row stand for one: 'it''s' gives it's, and '''' gives a single quote.
          if (pos_ + 1 < text_.size() && text_[pos_ + 1] == '\'') {
            token.Text += '\'';
            pos_ += 2;
            continue;
          }
          ++pos_;
          break;
        }
        token.Text += text_[pos_++];
      }
    }
  }

  void ReadSymbol(TResToken& token) {
    token.Kind = TResToken::TKind::Symbol;
    token.Text = std::string(1, text_[pos_++]);
  }

  const std::string& text_;
  const std::string& file_;
  size_t pos_ = 0;
  int line_ = 1;
};
}  // namespace

std::vector<TResToken> TokenizeFormResource(const std::string& text, const std::string& fileName) {
  return TLexer(text, fileName).Run();
}
