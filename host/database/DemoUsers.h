// The users of the demo database (sysuser), each with a bureau and a unit.
#pragma once

#include <string>
#include <vector>

#include "host/database/DemoUnits.h"

struct sqlite3;

// Inserts the users and returns their ids; the first is the administrator.
std::vector<std::string> InsertDemoUsers(sqlite3* db, const std::vector<DemoUnit>& units);
