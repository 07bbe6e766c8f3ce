#include "host/database/HostSchema.h"

#include "host/database/HostSchemaSql.h"
#include "host/database/Savepoint.h"

void CreateHostSchema(sqlite3* db) {
  Savepoint savepoint(db, "create_host_schema");
  ExecSql(db, kHostSchemaSql);
  savepoint.Release();
}
