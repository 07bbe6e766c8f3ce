/*
 * Gives each test its own in-memory SQLite database and small helpers to write to it and read from
 * it. SetUp opens db and creates the schema, the helpers work on db, and TearDown closes it. The
 * readers prepare a statement, step it, copy the values out and finalize it, which the close
 * depends on.
 */
#include "HostDb.h"

#include "host/database/HostSchema.h"

namespace {

// Prepares one statement or fails the test with the engine's message.
sqlite3_stmt* Prepare(sqlite3* db, const std::string& sql) {
  // Compiles the first statement of the text; anything after it is ignored, so the readers take
  // one statement each. The failure is not fatal, so callers must handle the null result.
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, sql.c_str(), -1, &statement, nullptr) != SQLITE_OK) {
    ADD_FAILURE() << sqlite3_errmsg(db) << " in: " << sql;
    return nullptr;
  }
  return statement;
}

}  // namespace

void HostDbTest::SetUp() {
  ASSERT_EQ(sqlite3_open(":memory:", &db), SQLITE_OK);
  CreateHostSchema(db);
}

void HostDbTest::TearDown() { sqlite3_close(db); }

void HostDbTest::Exec(const std::string& sql) {
  // SQLite allocates the message, so it goes back through sqlite3_free, which accepts null when
  // there was no error.
  char* message = nullptr;
  if (sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK)
    ADD_FAILURE() << (message ? message : "") << " in: " << sql;
  sqlite3_free(message);
}

// Statements before the refused one stay in effect unless the text itself opened a transaction.
bool HostDbTest::TryExec(const std::string& sql) {
  return sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr) == SQLITE_OK;
}

std::string HostDbTest::Text(const std::string& sql) {
  sqlite3_stmt* statement = Prepare(db, sql);
  if (!statement) return "<error>";
  std::string text = "<none>";
  if (sqlite3_step(statement) == SQLITE_ROW) {
    // The text belongs to the statement and is gone after finalize, so it is copied into the
    // string first.
    const unsigned char* value = sqlite3_column_text(statement, 0);
    text = value ? reinterpret_cast<const char*>(value) : "<null>";
  }
  sqlite3_finalize(statement);
  return text;
}

// Gives -1 for a failed statement as well as for no row, while a null value reads as 0.
int64_t HostDbTest::Integer(const std::string& sql) {
  sqlite3_stmt* statement = Prepare(db, sql);
  if (!statement) return -1;
  int64_t value = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int64(statement, 0) : -1;
  sqlite3_finalize(statement);
  return value;
}

std::vector<std::string> HostDbTest::Rows(const std::string& sql) {
  std::vector<std::string> rows;
  sqlite3_stmt* statement = Prepare(db, sql);
  if (!statement) return rows;
  while (sqlite3_step(statement) == SQLITE_ROW) {
    std::string row;
    for (int column = 0; column < sqlite3_column_count(statement); ++column) {
      if (column) row += '|';
      const unsigned char* value = sqlite3_column_text(statement, column);
      row += value ? reinterpret_cast<const char*>(value) : "<null>";
    }
    rows.push_back(row);
  }
  sqlite3_finalize(statement);
  return rows;
}
