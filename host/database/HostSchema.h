// The host's database schema: code tables, quotas (busibudget), divisions
// (busibudgetDivid) and the views vwBalaPidBudgetName and vwBudgetDivid.
#pragma once

struct sqlite3;

// Creates every table, index and view that does not exist yet, all or
// nothing. Raises HostDatabaseError when the engine refuses a statement.
void CreateHostSchema(sqlite3* db);
