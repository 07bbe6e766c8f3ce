// Makes a chosen statement of a connection fail as the engine would (busy,
// full, I/O error, constraint...), through the database layer's statement
// hook, and records the statements the connection runs. One at a time; the
// hook is removed with the object.
#pragma once

#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

class TStatementFaults {
 public:
  explicit TStatementFaults(sqlite3* Db);
  ~TStatementFaults();
  TStatementFaults(const TStatementFaults&) = delete;
  TStatementFaults& operator=(const TStatementFaults&) = delete;

  // The statements the connection ran (or was refused) since construction or
  // the last call, in order.
  std::vector<std::string> TakeSeen();
  // Makes the Nth statement from now (1-based) fail with the engine's
  // result code Code; the ones before and after it run.
  void FailAt(int N, int Code);

  // Called with each statement's text before it runs or fails.
  std::function<void(const std::string& Sql)> OnStatement;

 private:
  static void Hook(sqlite3* Db, const std::string& Sql);

  sqlite3* db_;
  std::vector<std::string> seen_;
  int countdown_ = 0;
  int code_ = SQLITE_OK;
};
