#include "quota/untSqlCondition.h"

#include "platform/rtl/Text.h"

namespace {
// The least text greater than every text that begins with prefix, or the
// empty text when there is none (prefix made only of 0xFF bytes).
std::string PrefixUpperBound(std::string prefix) {
  while (!prefix.empty() && static_cast<unsigned char>(prefix.back()) == 0xFF) prefix.pop_back();
  if (!prefix.empty())
    prefix.back() = static_cast<char>(static_cast<unsigned char>(prefix.back()) + 1);
  return prefix;
}
}  // namespace

std::string AndEquals(const char* column, const std::string& value) {
  return std::string(" and ") + column + "=" + QuotedStr(value);
}

std::string AndBeginsWith(const char* column, const std::string& prefix) {
  if (prefix.empty()) return std::string();
  std::string condition = std::string(" and ") + column + ">=" + QuotedStr(prefix);
  const std::string upper = PrefixUpperBound(prefix);
  if (!upper.empty()) condition += std::string(" and ") + column + "<" + QuotedStr(upper);
  return condition;
}
