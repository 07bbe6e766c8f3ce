#include "platform/vcl/FormResourceLexer.h"

#include <cstdlib>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"

namespace {
bool IsIdentStart(char ch) {
  return (ch >= 'A' && ch <= 'Z') || (ch >= 'a' && ch <= 'z') || ch == '_';
}
bool IsDigit(char ch) { return ch >= '0' && ch <= '9'; }
bool IsHexDigit(char ch) {
  return IsDigit(ch) || (ch >= 'a' && ch <= 'f') || (ch >= 'A' && ch <= 'F');
}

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
        tokens.push_back(token);
        return tokens;
      }
      const char ch = text_[pos_];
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

  void ReadNumber(TResToken& token) {
    const bool negative = text_[pos_] == '-';
    if (negative) ++pos_;
    const size_t start = pos_;
    token.Kind = TResToken::TKind::Integer;
    if (text_[pos_] == '$') {
      ++pos_;
      while (pos_ < text_.size() && IsHexDigit(text_[pos_])) ++pos_;
      if (pos_ == start + 1) Fail("Hexadecimal digits expected");
      token.Integer = static_cast<int64_t>(std::strtoull(text_.c_str() + start + 1, nullptr, 16));
    } else {
      while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
      if (pos_ < text_.size() && text_[pos_] == '.') {
        ++pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        token.Kind = TResToken::TKind::Float;
        token.Float = std::strtod(text_.substr(start, pos_ - start).c_str(), nullptr);
      } else {
        token.Integer = std::strtoll(text_.substr(start, pos_ - start).c_str(), nullptr, 10);
      }
    }
    if (pos_ < text_.size() && IsIdentStart(text_[pos_])) Fail("Invalid number");
    if (negative) {
      token.Integer = -token.Integer;
      token.Float = -token.Float;
    }
    token.Text = text_.substr(negative ? start - 1 : start, pos_ - start + (negative ? 1 : 0));
  }

  void ReadString(TResToken& token) {
    token.Kind = TResToken::TKind::String;
    while (pos_ < text_.size() && (text_[pos_] == '\'' || text_[pos_] == '#')) {
      if (text_[pos_] == '#') {
        const size_t start = ++pos_;
        while (pos_ < text_.size() && IsDigit(text_[pos_])) ++pos_;
        if (pos_ == start) Fail("Character code expected after #");
        const unsigned long code =
            std::strtoul(text_.substr(start, pos_ - start).c_str(), nullptr, 10);
        if (code > 0x10FFFF) Fail("Character code out of range");
        AppendUtf8(token.Text, static_cast<uint32_t>(code));
        continue;
      }
      ++pos_;
      for (;;) {
        if (pos_ >= text_.size() || text_[pos_] == '\n') Fail("Unterminated string");
        if (text_[pos_] == '\'') {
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
