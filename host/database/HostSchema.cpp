#include "host/database/HostSchema.h"

#include <sqlite3.h>

#include <algorithm>

#include "host/database/HostDatabaseError.h"
#include "host/database/HostSchemaSql.h"
#include "host/database/Savepoint.h"

namespace {
// The sum of each quota's divisions, as the triggers keep it.
constexpr char kFillDividUnits[] = R"sql(
UPDATE busibudget SET dividunits =
  (SELECT coalesce(sum(CAST(round(v.budgMoney * 10000) AS INTEGER)), 0) FROM busibudgetDivid v
    WHERE v.DataYear = busibudget.datayear AND v.BType = busibudget.btype
      AND v.Eid = busibudget.eid AND v.Bid = busibudget.bid AND v.Iid = busibudget.iid
      AND v.BKid = busibudget.bkid AND v.IPid = busibudget.ipid AND v.Mid = busibudget.mid
      AND v.IsSecret = busibudget.issecret);
)sql";

// A database from before the quotas' dividunits: the column, and no quota
// view, so that the schema makes the one that reads the column.
constexpr char kAddDividUnits[] = R"sql(
ALTER TABLE busibudget ADD COLUMN dividunits INTEGER NOT NULL DEFAULT 0;
DROP VIEW IF EXISTS vwBalaPidBudgetName;
)sql";

bool Found(sqlite3* db, const char* sql) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql, -1, &statement, nullptr) != SQLITE_OK)
    ThrowSqliteError(db, "reading the schema");
  const bool found = sqlite3_step(statement) == SQLITE_ROW;
  sqlite3_finalize(statement);
  return found;
}

bool LacksDividUnits(sqlite3* db) {
  return Found(db, "select 1 from sqlite_master where type = 'table' and name = 'busibudget'") &&
         !Found(db, "select 1 from pragma_table_info('busibudget') where name = 'dividunits'");
}

// The names of the schema's objects in the order they were made.
std::vector<std::string> ObjectNames(sqlite3* db) {
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "select name from sqlite_master order by rowid", -1, &statement,
                         nullptr) != SQLITE_OK)
    ThrowSqliteError(db, "reading the schema");
  std::vector<std::string> names;
  while (sqlite3_step(statement) == SQLITE_ROW)
    names.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(statement, 0)));
  sqlite3_finalize(statement);
  return names;
}
}  // namespace

void CreateHostSchema(sqlite3* db) {
  Savepoint savepoint(db, "create_host_schema");
  ExecSql(db, kHostSchemaSql);
  savepoint.Release();
}

std::vector<std::string> CompleteHostSchema(sqlite3* db) {
  Savepoint savepoint(db, "complete_host_schema");
  std::vector<std::string> made;
  if (LacksDividUnits(db)) {
    ExecSql(db, kAddDividUnits);
    made.push_back("busibudget.dividunits");
  }
  const std::vector<std::string> before = ObjectNames(db);
  CreateHostSchema(db);
  for (const std::string& name : ObjectNames(db))
    if (std::find(before.begin(), before.end(), name) == before.end()) made.push_back(name);
  // Without its triggers (a new column, or a divisions table made anew)
  // the sums may have missed writes: they are added up again.
  if (std::any_of(made.begin(), made.end(),
                  [](const std::string& name) { return name.starts_with("trBusiBudgetDivid"); }))
    ExecSql(db, kFillDividUnits);
  savepoint.Release();
  return made;
}
