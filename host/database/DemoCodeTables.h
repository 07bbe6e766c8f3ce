// The code tables of the demo database: budget sources, fund natures,
// expenditure classes, bureaux, budget subjects and secrecy levels, with the
// codes the windows rely on.
#pragma once

#include <string>
#include <vector>

struct sqlite3;

void InsertDemoCodeTables(sqlite3* db);

// The bottom-level budget subjects, the ones quotas are booked on.
std::vector<std::string> DemoLeafSubjects();

// The bureaux the division dialog offers (in use, with a main-budget view).
std::vector<std::string> DemoBureauxInUse();
