// Reading and writing the parts of an ADO connection string
// ("Provider=...;Data Source=...").
#pragma once

#include <string>
#include <string_view>

// The value of `key` (ASCII case ignored, blanks around keys and plain
// values trimmed), or "" when the key is absent. A value that begins with
// " or ' runs to the matching quote and keeps everything inside, ';' and
// blanks included; a doubled quote inside stands for one.
std::string ConnectionStringValue(std::string_view connectionString, std::string_view key);

// `value` in double quotes with each double quote inside doubled: the form
// of a value that is read back exactly, whatever characters it holds.
std::string QuotedConnectionValue(std::string_view value);
