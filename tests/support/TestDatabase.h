// A fresh SQLite database file with the host schema per test, opened as the
// connection "Def" of a connection manager that a test host context points
// at. The previous HostContext is restored and the file and its journal
// removed afterwards.
#pragma once

#include <string>
#include <vector>

#include "data/untDataBase.h"
#include "shell/HostRecords.h"

class TTestDatabase {
 public:
  static constexpr int kYear = 2026;

  // `provider` is the provider name of "Def"; every provider opens the same
  // SQLite file. With a path, that existing database is opened and kept
  // afterwards, as another program opens a database in use.
  explicit TTestDatabase(const std::string& provider = "SQLite",
                         const std::string& existingPath = "");
  ~TTestDatabase();
  TTestDatabase(const TTestDatabase&) = delete;
  TTestDatabase& operator=(const TTestDatabase&) = delete;

  TAdoConn* Def() const { return def_; }
  TDbManager* Manager() const { return manager_.get(); }
  THostContext& Context() { return context_; }
  const std::string& Path() const { return path_; }
  // "Provider=...;Data Source=<the file>".
  std::string ConnectionString(const std::string& provider = "SQLite") const;

  // Runs one statement on "Def"; fails the test when it raises.
  void Exec(const std::string& sql);
  // The first field of the first row of a query on "Def" as text;
  // "<none>" when there is no row.
  std::string Text(const std::string& sql);
  // Every row of a query on "Def", columns joined by '|', a null as
  // "<null>".
  std::vector<std::string> Rows(const std::string& sql);

 private:
  std::string path_;
  bool ownsFile_;
  TOwned<TDbManager> manager_;
  TAdoConn* def_ = nullptr;
  THostContext context_{};
  THostContext* savedContext_;
};
