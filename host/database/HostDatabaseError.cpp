/*
 * Joins the failed action to SQLite's latest message, so call it before another call on the
 * connection replaces that text.
 */
#include "host/database/HostDatabaseError.h"

#include <sqlite3.h>

void ThrowSqliteError(sqlite3* db, const std::string& what) {
  throw HostDatabaseError(what + ": " + (db ? sqlite3_errmsg(db) : "no database connection"));
}
