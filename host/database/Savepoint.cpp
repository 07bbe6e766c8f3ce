#include "host/database/Savepoint.h"

#include <sqlite3.h>

#include <utility>

#include "host/database/HostDatabaseError.h"

void ExecSql(sqlite3* db, const char* sql) {
  if (!db) throw HostDatabaseError("no database connection");
  char* message = nullptr;
  if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
    std::string text = message ? message : sqlite3_errmsg(db);
    sqlite3_free(message);
    throw HostDatabaseError(text);
  }
}

Savepoint::Savepoint(sqlite3* db, std::string name) : db_(db), name_(std::move(name)) {
  ExecSql(db_, ("SAVEPOINT " + name_).c_str());
}

Savepoint::~Savepoint() {
  if (!open_) return;
  // Errors here cannot be reported from a destructor; a failed rollback
  // leaves the caller's transaction to its own rollback.
  sqlite3_exec(db_, ("ROLLBACK TO " + name_ + "; RELEASE " + name_).c_str(), nullptr, nullptr,
               nullptr);
}

void Savepoint::Release() {
  ExecSql(db_, ("RELEASE " + name_).c_str());
  open_ = false;
}
