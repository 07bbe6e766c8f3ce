#include "platform/db/ConnectionString.h"

#include "platform/rtl/Text.h"

namespace {
// Splits off the next "key=value" part; a quoted value may hold ';'.
std::string_view NextPart(std::string_view& rest) {
  char quote = 0;
  size_t i = 0;
  for (; i < rest.size(); ++i) {
    const char c = rest[i];
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == ';') {
      break;
    }
  }
  std::string_view part = rest.substr(0, i);
  rest.remove_prefix(i < rest.size() ? i + 1 : i);
  return part;
}

std::string Unquoted(std::string value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front())
    return value.substr(1, value.size() - 2);
  return value;
}
}  // namespace

std::string ConnectionStringValue(std::string_view connectionString, std::string_view key) {
  std::string_view rest = connectionString;
  while (!rest.empty()) {
    const std::string_view part = NextPart(rest);
    const size_t equals = part.find('=');
    if (equals == std::string_view::npos) continue;
    if (SameText(Trim(part.substr(0, equals)), Trim(key)))
      return Unquoted(Trim(part.substr(equals + 1)));
  }
  return {};
}
