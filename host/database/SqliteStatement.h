// One prepared statement that is run many times with new values, as the bulk
// inserts of the demo data do.
#pragma once

#include <cstdint>
#include <string>

struct sqlite3;
struct sqlite3_stmt;

class SqliteStatement {
 public:
  // Raises HostDatabaseError when the engine cannot prepare `sql`.
  SqliteStatement(sqlite3* db, const char* sql);
  ~SqliteStatement();
  SqliteStatement(const SqliteStatement&) = delete;
  SqliteStatement& operator=(const SqliteStatement&) = delete;

  // Binds the values to the parameters in order, runs the statement to its
  // end and resets it; raises HostDatabaseError when the engine refuses.
  template <typename... Values>
  void Run(const Values&... values) {
    int index = 0;
    (Bind(++index, values), ...);
    Step();
  }

 private:
  void Bind(int index, const std::string& text);
  void Bind(int index, int64_t value);
  void Bind(int index, int value) { Bind(index, static_cast<int64_t>(value)); }
  void Bind(int index, double value);
  void Check(int result, const char* what);
  void Step();

  sqlite3* db_;
  sqlite3_stmt* statement_ = nullptr;
};
