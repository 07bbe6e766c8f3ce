/*
 * Runs SQL through SQLite and turns failing result codes into EDatabaseError. A TSqliteStatement
 * prepares its text in the constructor and gives rows through Step, on whose loop RunToEnd and
 * RunBoundAndReset are built. Failures meet in RaiseEngineError, which reads the connection's
 * latest error text and so must run before another call on that connection replaces it.
 */
#include "platform/db/SqliteEngine.h"

#include "platform/rtl/Exceptions.h"

TStatementHook StatementHook = nullptr;

void RaiseEngineError(sqlite3* db, int rc) {
  std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
  // An extended result code carries its primary code in the low byte: 261 & 0xff gives 5, which is
  // SQLITE_BUSY.
  const int primary = rc & 0xff;
  if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED)
    text = "The database is busy: another connection holds its lock (" + text + ")";
  throw EDatabaseError(text, primary);
}

TSqliteStatement::TSqliteStatement(sqlite3* db, const std::string& sql) : db_(db) {
  if (sql.find('\0') != std::string::npos)
    throw EDatabaseError("The command text holds a NUL character");
  if (StatementHook) StatementHook(db, sql);
  const char* tail = nullptr;
  const int rc = sqlite3_prepare_v2(db, sql.data(), static_cast<int>(sql.size()), &stmt_, &tail);
  if (rc != SQLITE_OK) RaiseEngineError(db, rc);
  if (!stmt_) throw EDatabaseError("The command text holds no SQL statement");

  // The rest of the text is prepared as well: blanks or a comment compile to no statement and
  // pass, while a second statement or text that does not parse is refused.
  const char* end = sql.data() + sql.size();
  sqlite3_stmt* next = nullptr;
  const int tailRc = sqlite3_prepare_v2(db, tail, static_cast<int>(end - tail), &next, nullptr);
  if (tailRc == SQLITE_OK && !next) return;
  sqlite3_finalize(next);
  // A constructor that throws gets no destructor call, so the first statement must be finalised
  // here.
  sqlite3_finalize(stmt_);
  stmt_ = nullptr;
  throw EDatabaseError("The command text holds more than one SQL statement");
}

TSqliteStatement::~TSqliteStatement() { sqlite3_finalize(stmt_); }

bool TSqliteStatement::Step() {
  const int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return true;
  if (rc == SQLITE_DONE) return false;
  RaiseEngineError(db_, rc);
}

void TSqliteStatement::Bind(int index, std::string_view text) {
  // SQLITE_TRANSIENT makes SQLite copy the bytes during the call, so the view need not outlive it.
  const int rc =
      sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_TRANSIENT);
  if (rc != SQLITE_OK) RaiseEngineError(db_, rc);
}

void TSqliteStatement::Bind(int index, int64_t value) {
  const int rc = sqlite3_bind_int64(stmt_, index, value);
  if (rc != SQLITE_OK) RaiseEngineError(db_, rc);
}

void TSqliteStatement::Bind(int index, double value) {
  const int rc = sqlite3_bind_double(stmt_, index, value);
  if (rc != SQLITE_OK) RaiseEngineError(db_, rc);
}

void TSqliteStatement::RunBoundAndReset() {
  // The guard resets the statement also when Step throws; the error text has been read by then.
  struct TResetAtEnd {
    sqlite3_stmt* stmt;
    ~TResetAtEnd() {
      sqlite3_reset(stmt);
      sqlite3_clear_bindings(stmt);
    }
  } reset{stmt_};
  while (Step()) {
  }
}

int64_t TSqliteStatement::RunToEnd() {
  const int64_t before = sqlite3_total_changes64(db_);
  while (Step()) {
  }
  // sqlite3_changes64 keeps the count of the last writing statement, so it
  // counts only when this one changed something.
  return sqlite3_total_changes64(db_) != before ? sqlite3_changes64(db_) : 0;
}
