// Reading the parts of an ADO connection string ("Provider=...;Data Source=...").
#pragma once

#include <string>
#include <string_view>

// The value of `key` (ASCII case ignored, blanks around keys and values
// trimmed; a value may be quoted with " or '), or "" when the key is absent.
std::string ConnectionStringValue(std::string_view connectionString, std::string_view key);
