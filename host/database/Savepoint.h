// A savepoint that rolls its changes back unless it is released: a group of
// writes lands whole or not at all, inside or outside a caller's transaction.
#pragma once

#include <string>

struct sqlite3;

class Savepoint {
 public:
  Savepoint(sqlite3* db, std::string name);
  ~Savepoint();
  Savepoint(const Savepoint&) = delete;
  Savepoint& operator=(const Savepoint&) = delete;

  // Keeps the changes made since the savepoint began.
  void Release();

 private:
  sqlite3* db_;
  std::string name_;
  bool open_ = true;
};

// Runs one or more statements that return no rows; raises HostDatabaseError.
void ExecSql(sqlite3* db, const char* sql);
