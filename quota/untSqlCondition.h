// The condition pieces the division statements are built of.
#pragma once

#include <string>

// " and <column>=<value>", the value as an SQL string literal with its
// single quotes doubled.
std::string AndEquals(const char* column, const std::string& value);

// The rows whose <column> begins with prefix, every character taken
// literally (a '_' or '%' is no wildcard): " and <column>>='P' and
// <column><'Q'", Q being P with its last byte raised by one (trailing 0xFF
// bytes carried over, with no upper bound when every byte is 0xFF). Under
// the binary collation that range is exactly the prefix, and an index on the
// column serves it. An empty prefix sets no condition.
std::string AndBeginsWith(const char* column, const std::string& prefix);
