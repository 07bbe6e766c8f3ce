/*
 * Walks a connection string from left to right, one name=value part at a time, shrinking a view of
 * what is left. TakeValue consumes a value even when its key is not the wanted one, because a
 * quoted value may hold ';' or '=' that would otherwise look like further parts.
 */
#include "platform/db/ConnectionString.h"

#include "platform/rtl/Text.h"

namespace {
// Drops everything up to and including the next ';' (all of it when there
// is none).
void SkipPastSeparator(std::string_view& rest, size_t from) {
  const size_t separator = rest.find(';', from);
  rest.remove_prefix(separator == std::string_view::npos ? rest.size() : separator + 1);
}

// Reads the value at the start of `rest` and drops it with its ';'.
std::string TakeValue(std::string_view& rest) {
  size_t i = 0;
  while (i < rest.size() && static_cast<unsigned char>(rest[i]) <= ' ') ++i;
  if (i == rest.size() || (rest[i] != '"' && rest[i] != '\'')) {
    const size_t separator = rest.find(';');
    std::string value = Trim(rest.substr(0, separator));
    SkipPastSeparator(rest, 0);
    return value;
  }
  const char quote = rest[i];
  std::string value;
  // For 'it''s' the doubled quote adds one quote and the last one ends the value, giving it's.
  for (++i; i < rest.size(); ++i) {
    if (rest[i] != quote) {
      value += rest[i];
    } else if (i + 1 < rest.size() && rest[i + 1] == quote) {
      value += quote;
      ++i;
    } else {
      ++i;
      break;
    }
  }
  // Text between the closing quote and the next ';' is dropped. Without a closing quote i is
  // already at the end, and nothing is left to scan.
  SkipPastSeparator(rest, i);
  return value;
}
}  // namespace

std::string ConnectionStringValue(std::string_view connectionString, std::string_view key) {
  const std::string wanted = Trim(key);
  std::string_view rest = connectionString;
  while (!rest.empty()) {
    const size_t equals = rest.find_first_of("=;");
    if (equals == std::string_view::npos) break;
    // A ';' before any '=' ends a part without a value: "abc;Key=1" loses "abc;" and the scan goes
    // on at Key.
    if (rest[equals] == ';') {
      rest.remove_prefix(equals + 1);
      continue;
    }
    const std::string name = Trim(rest.substr(0, equals));
    rest.remove_prefix(equals + 1);
    std::string value = TakeValue(rest);
    // The first match is returned, so a repeated key keeps its earliest value.
    if (SameText(name, wanted)) return value;
  }
  return {};
}

std::string QuotedConnectionValue(std::string_view value) {
  std::string quoted = "\"";
  for (const char c : value) {
    quoted += c;
    if (c == '"') quoted += '"';
  }
  return quoted + '"';
}
