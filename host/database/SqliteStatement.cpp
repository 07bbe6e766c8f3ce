/*
 * Wraps a prepared statement for repeated runs: Run binds the values, then Step executes and
 * clears them for the next round.
 */
#include "host/database/SqliteStatement.h"

#include <sqlite3.h>

#include "host/database/HostDatabaseError.h"

SqliteStatement::SqliteStatement(sqlite3* db, const char* sql) : db_(db) {
  if (!db_) throw HostDatabaseError("no database connection");
  // If preparing fails, SQLite leaves the statement null, so nothing is lost although the
  // destructor does not run.
  Check(sqlite3_prepare_v2(db_, sql, -1, &statement_, nullptr), sql);
}

SqliteStatement::~SqliteStatement() { sqlite3_finalize(statement_); }

void SqliteStatement::Bind(int index, const std::string& text) {
  // SQLITE_TRANSIENT makes SQLite copy the text, so a temporary may be passed.
  Check(sqlite3_bind_text(statement_, index, text.data(), static_cast<int>(text.size()),
                          SQLITE_TRANSIENT),
        "bind");
}

void SqliteStatement::Bind(int index, int64_t value) {
  Check(sqlite3_bind_int64(statement_, index, value), "bind");
}

void SqliteStatement::Bind(int index, double value) {
  Check(sqlite3_bind_double(statement_, index, value), "bind");
}

void SqliteStatement::Check(int result, const char* what) {
  if (result != SQLITE_OK) ThrowSqliteError(db_, what);
}

void SqliteStatement::Step() {
  int result = sqlite3_step(statement_);
  // Reset comes before the result is judged, so the statement can be bound again even after a
  // failure.
  sqlite3_reset(statement_);
  sqlite3_clear_bindings(statement_);
  if (result != SQLITE_DONE && result != SQLITE_ROW) ThrowSqliteError(db_, sqlite3_sql(statement_));
}
