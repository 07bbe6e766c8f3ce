// Thin access to the SQLite engine: the connection's lock, one prepared
// statement, and the translation of engine failures into EDatabaseError.
#pragma once

#include <sqlite3.h>

#include <cstdint>
#include <string>
#include <string_view>

// Holds the engine's own (re-entrant) mutex of a connection for a whole
// statement, so that a worker thread and the user-interface thread do not
// interleave steps and each sees its own error text.
class TSqliteLock {
 public:
  explicit TSqliteLock(sqlite3* db) : mutex_(sqlite3_db_mutex(db)) { sqlite3_mutex_enter(mutex_); }
  ~TSqliteLock() { sqlite3_mutex_leave(mutex_); }
  TSqliteLock(const TSqliteLock&) = delete;
  TSqliteLock& operator=(const TSqliteLock&) = delete;

 private:
  sqlite3_mutex* mutex_;
};

// Raises EDatabaseError with the engine's text and primary result code for
// result code `rc`; a busy or locked database says so first.
[[noreturn]] void RaiseEngineError(sqlite3* db, int rc);

// Passed by every statement of every connection before the engine prepares
// it. Null in the program; tests set it to make a chosen statement fail as
// the engine would, by raising EDatabaseError.
using TStatementHook = void (*)(sqlite3* Db, const std::string& Sql);
extern TStatementHook StatementHook;

// One SQL statement, prepared and finalised with the object. A text that
// holds no statement, more than one, or a NUL byte is refused: a command
// runs exactly the one statement its text shows.
class TSqliteStatement {
 public:
  TSqliteStatement(sqlite3* db, const std::string& sql);
  ~TSqliteStatement();
  TSqliteStatement(const TSqliteStatement&) = delete;
  TSqliteStatement& operator=(const TSqliteStatement&) = delete;

  sqlite3_stmt* Handle() const { return stmt_; }
  int ColumnCount() const { return sqlite3_column_count(stmt_); }
  // True when a row is ready, False when the statement has finished.
  bool Step();
  // Steps to the end, discarding rows; the rows the statement changed.
  int64_t RunToEnd();

  // For a statement run many times with new values (bulk inserts): binds
  // the values to the parameters in order, runs it to its end and makes it
  // ready for the next values, also when the engine refuses them.
  template <typename... Values>
  void Run(const Values&... values) {
    int index = 0;
    (Bind(++index, values), ...);
    RunBoundAndReset();
  }

 private:
  void Bind(int index, std::string_view text);
  void Bind(int index, int64_t value);
  void Bind(int index, int value) { Bind(index, static_cast<int64_t>(value)); }
  void Bind(int index, double value);
  void RunBoundAndReset();

  sqlite3* db_;
  sqlite3_stmt* stmt_ = nullptr;
};
