/*
 * Keeps one SQLite handle, null while closed, and opens it on demand: Execute reaches Open through
 * Handle, and Open returns at once when the handle exists. Transactions are plain SQL sent through
 * Execute, and whether one is running is asked of the engine rather than stored. Open, Close and
 * Execute lock the same recursive mutex, so Execute can call Open while it already holds it.
 */
#include "platform/db/ADOConnection.h"

#include <sqlite3.h>

#include "platform/db/ConnectionString.h"
#include "platform/db/SqliteEngine.h"
#include "platform/rtl/Exceptions.h"

QS_IMPLEMENT_COMPONENT(TADOConnection, TComponent, {})

namespace {
// The engine reads the database file through a memory map of up to this
// size instead of a system call and a copy per page, which is most of the
// cost of a statement that reads a whole budget year.
constexpr const char* kMemoryMapSql = "pragma mmap_size=1073741824";
}  // namespace

TADOConnection::TADOConnection(TComponent* owner) : TComponent(owner) {}

TADOConnection::~TADOConnection() { Close(); }

void TADOConnection::SetConnectionString(const std::string& value) {
  if (Connected())
    throw EDatabaseError("Cannot change the connection string of an open connection");
  connectionString_ = value;
}

std::string TADOConnection::Provider() const {
  return ConnectionStringValue(connectionString_, "Provider");
}

void TADOConnection::SetBusyTimeout(int milliseconds) {
  busyTimeoutMs_ = milliseconds < 0 ? 0 : milliseconds;
  // An open handle takes the new timeout at once; otherwise Open applies the stored one.
  if (db_) sqlite3_busy_timeout(db_, busyTimeoutMs_);
}

void TADOConnection::Open() {
  std::lock_guard<std::recursive_mutex> guard(handleMutex_);
  if (db_) return;
  const std::string source = ConnectionStringValue(connectionString_, "Data Source");
  if (source.empty()) throw EDatabaseError("The connection string names no Data Source");
  sqlite3* db = nullptr;
  const int rc =
      sqlite3_open_v2(source.c_str(), &db,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_FULLMUTEX, nullptr);
  if (rc != SQLITE_OK) {
    // A failed open can still produce a handle that must be closed. Its message belongs to that
    // handle, so it is copied before the close.
    const std::string text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    sqlite3_close_v2(db);
    // The low byte is the primary result code: SQLITE_CANTOPEN_ISDIR, 526, becomes
    // SQLITE_CANTOPEN, 14.
    throw EDatabaseError("Cannot open the database '" + source + "': " + text, rc & 0xff);
  }
  sqlite3_busy_timeout(db, busyTimeoutMs_);
  // The result is not checked, since the map affects only speed and the connection works without
  // it.
  sqlite3_exec(db, kMemoryMapSql, nullptr, nullptr, nullptr);
  db_ = db;
}

void TADOConnection::Close() {
  std::lock_guard<std::recursive_mutex> guard(handleMutex_);
  if (!db_) return;
  // Closing rolls back a transaction that is still running.
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

sqlite3* TADOConnection::Handle() {
  Open();
  return db_;
}

int TADOConnection::BeginTrans() {
  // A closed connection counts as having no transaction, so it passes this test and Execute then
  // connects.
  if (InTransaction()) throw EDatabaseError("A transaction is running already");
  Execute("BEGIN IMMEDIATE");
  return 1;
}

void TADOConnection::CommitTrans() {
  if (!InTransaction()) throw EDatabaseError("No transaction is running");
  Execute("COMMIT");
}

void TADOConnection::RollbackTrans() {
  if (!InTransaction()) throw EDatabaseError("No transaction is running");
  Execute("ROLLBACK");
}

// SQLite leaves autocommit mode at BEGIN and returns to it at COMMIT or ROLLBACK, and also when an
// error makes it roll back by itself, which a flag kept here would miss.
bool TADOConnection::InTransaction() const { return db_ && !sqlite3_get_autocommit(db_); }

int TADOConnection::Execute(const std::string& sql) {
  std::lock_guard<std::recursive_mutex> guard(handleMutex_);
  sqlite3* db = Handle();
  TSqliteLock lock(db);
  return static_cast<int>(TSqliteStatement(db, sql).RunToEnd());
}
