// The statements a window ran, as the engine saw them, and the same
// statements run bare: prepare, step every row reading every column as
// text, finalise.
#pragma once

#include <sqlite3.h>

#include <string>
#include <vector>

// Records the statements run on a connection while it lives.
class TBenchTrace {
 public:
  explicit TBenchTrace(sqlite3* db);
  ~TBenchTrace();
  TBenchTrace(const TBenchTrace&) = delete;
  TBenchTrace& operator=(const TBenchTrace&) = delete;
  const std::vector<std::string>& Statements() const { return statements_; }

 private:
  sqlite3* db_;
  std::vector<std::string> statements_;
};

// Seconds to run the statements bare, one after the other.
double RunBare(sqlite3* db, const std::vector<std::string>& statements);
