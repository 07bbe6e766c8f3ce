// The condition piece the division statements are built of.
#pragma once

#include <string>

// " and <column>=<value>", the value as an SQL string literal with its
// single quotes doubled.
std::string AndEquals(const char* column, const std::string& value);
