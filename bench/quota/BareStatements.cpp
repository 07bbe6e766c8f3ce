/*
 * Times a list of SQL statements as one span, with compiling and finalising included, and drops
 * the rows it reads.
 */
#include "BareStatements.h"

#include <benchmark/benchmark.h>

#include <chrono>

double RunBare(sqlite3* db, const std::vector<std::string>& statements) {
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& sql : statements) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    // A statement without result columns, such as an insert, does its work in the first step and
    // skips the body.
    while (sqlite3_step(stmt) == SQLITE_ROW)
      for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
    sqlite3_finalize(stmt);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
