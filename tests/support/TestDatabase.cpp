/*
 * Gives a test its own database file and makes it the one the host context serves. The constructor
 * picks or creates the file, builds the schema over a raw connection, opens "Def" through a
 * manager and then swaps HostContext; the destructor undoes this in reverse order. Exec and Text
 * turn a raised Exception into a test failure, while Rows lets it through to the caller.
 */
#include "support/TestDatabase.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "host/database/HostSchema.h"
#include "shell/untPlugInEntry.h"

namespace {
// The database and the rollback journal that the engine leaves beside it
// when a transaction did not end (a failed write, a killed program).
void RemoveDatabaseFiles(const std::string& path) {
  // With an error code argument, remove does not throw for a file it cannot delete, which matters
  // when the destructor calls this.
  std::error_code ignored;
  std::filesystem::remove(path, ignored);
  std::filesystem::remove(path + "-journal", ignored);
}

std::string FreshPath() {
  static std::atomic<int> counter{0};
  // The process id keeps test programs running side by side apart, and the counter keeps the
  // databases within one apart, as in qs-test-812-1.db and qs-test-812-2.db.
  const auto name = "qs-test-" + std::to_string(getpid()) + "-" + std::to_string(++counter) + ".db";
  const std::filesystem::path path = std::filesystem::temp_directory_path() / name;
  // Process ids come round again: a file that a killed test program left
  // under this name must not lend the new database its rows.
  RemoveDatabaseFiles(path.string());
  return path.string();
}

void CreateSchemaFile(const std::string& path) {
  sqlite3* db = nullptr;
  if (sqlite3_open(path.c_str(), &db) != SQLITE_OK) {
    ADD_FAILURE() << "cannot create " << path;
  } else {
    CreateHostSchema(db);
  }
  // Reached after a failed open too, since sqlite3_open usually hands back a handle even then;
  // closing null does nothing.
  sqlite3_close(db);
}
}  // namespace

TTestDatabase::TTestDatabase(const std::string& provider, const std::string& existingPath)
    : path_(existingPath.empty() ? FreshPath() : existingPath),
      ownsFile_(existingPath.empty()),
      manager_(New<TDbManager>(nullptr)),
      savedContext_(HostContext) {
  if (ownsFile_) CreateSchemaFile(path_);
  manager_->SetConnectionString(ConnectionString(provider));
  def_ = manager_->GetConnection("Def");
  def_->Open();
  context_.Year = kYear;
  context_.DbManager = manager_.get();
  HostContext = &context_;
}

TTestDatabase::~TTestDatabase() {
  // The global must stop pointing at context_ before the manager it names is gone.
  HostContext = savedContext_;
  manager_.reset();
  if (ownsFile_) RemoveDatabaseFiles(path_);
}

std::string TTestDatabase::ConnectionString(const std::string& provider) const {
  return "Provider=" + provider + ";Data Source=" + path_;
}

void TTestDatabase::Exec(const std::string& sql) {
  try {
    def_->Execute(sql);
  } catch (const Exception& e) {
    ADD_FAILURE() << e.Message() << " in: " << sql;
  }
}

std::string TTestDatabase::Text(const std::string& sql) {
  IARQueryPtr query;
  try {
    OpenQuery(def_, sql, query);
  } catch (const Exception& e) {
    ADD_FAILURE() << e.Message() << " in: " << sql;
    return "<error>";
  }
  TARQuery* q = query->GetQuery();
  return q->IsEmpty() ? "<none>" : q->Fields()[0]->AsString();
}

std::vector<std::string> TTestDatabase::Rows(const std::string& sql) {
  std::vector<std::string> rows;
  IARQueryPtr query;
  OpenQuery(def_, sql, query);
  TARQuery* q = query->GetQuery();
  for (q->First(); !q->Eof(); q->Next()) {
    std::string row;
    for (int i = 0; i < q->Fields().Count(); ++i)
      row += (i ? "|" : "") + (q->Fields()[i]->IsNull() ? "<null>" : q->Fields()[i]->AsString());
    rows.push_back(row);
  }
  return rows;
}
