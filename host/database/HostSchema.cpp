#include "host/database/HostSchema.h"

#include <sqlite3.h>

#include <algorithm>

#include "host/database/HostDatabaseError.h"
#include "host/database/HostSchemaSql.h"
#include "host/database/Savepoint.h"

namespace {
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
  const std::vector<std::string> before = ObjectNames(db);
  CreateHostSchema(db);
  std::vector<std::string> made;
  for (const std::string& name : ObjectNames(db))
    if (std::find(before.begin(), before.end(), name) == before.end()) made.push_back(name);
  return made;
}
