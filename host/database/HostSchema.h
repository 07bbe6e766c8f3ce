// The host's database schema: code tables, quotas (busibudget), divisions
// (busibudgetDivid) and the views vwBalaPidBudgetName and vwBudgetDivid.
#pragma once

#include <string>
#include <vector>

struct sqlite3;

// Creates every table, index and view that does not exist yet, all or
// nothing. Raises HostDatabaseError when the engine refuses a statement.
void CreateHostSchema(sqlite3* db);

// CreateHostSchema on a database that may be of an older form: the names of
// the objects it lacked and now has (an index the queries need, say), in
// the order they were made.
std::vector<std::string> CompleteHostSchema(sqlite3* db);
