// Statements run bare: prepare, step every row reading every column as
// text, finalise.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// Seconds to run the statements bare, one after the other.
double RunBare(sqlite3* db, const std::vector<std::string>& statements);
