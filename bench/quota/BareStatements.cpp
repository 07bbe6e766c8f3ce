#include "BareStatements.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {
int Record(unsigned, void* context, void* prepared, void*) {
  char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(prepared));
  // Statements of triggers come as comments; their own statement counts them.
  if (sql && sql[0] != '-') static_cast<std::vector<std::string>*>(context)->push_back(sql);
  sqlite3_free(sql);
  return 0;
}
}  // namespace

TBenchTrace::TBenchTrace(sqlite3* db) : db_(db) {
  sqlite3_trace_v2(db_, SQLITE_TRACE_STMT, &Record, &statements_);
}

TBenchTrace::~TBenchTrace() { sqlite3_trace_v2(db_, 0, nullptr, nullptr); }

double RunBare(sqlite3* db, const std::vector<std::string>& statements) {
  const auto start = std::chrono::steady_clock::now();
  for (const std::string& sql : statements) {
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, sql.c_str(), -1, &stmt, nullptr);
    const int columns = sqlite3_column_count(stmt);
    while (sqlite3_step(stmt) == SQLITE_ROW)
      for (int c = 0; c < columns; ++c) benchmark::DoNotOptimize(sqlite3_column_text(stmt, c));
    sqlite3_finalize(stmt);
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
