/*
 * Collects the expanded text of statements through the engine's trace callback, and reads a
 * statement's plan through an ordinary query.
 */
#include "StatementTrace.h"

#include <sqlite3.h>

#include "data/untDataBase.h"

namespace {
int Record(unsigned, void* context, void* prepared, void*) {
  char* sql = sqlite3_expanded_sql(static_cast<sqlite3_stmt*>(prepared));
  // The statements of triggers come as comments; the statement that fired
  // them is recorded.
  if (sql && sql[0] != '-') static_cast<std::vector<std::string>*>(context)->push_back(sql);
  // The engine allocates the expanded text for the caller; push_back has copied it by now, and
  // sqlite3_free accepts null.
  sqlite3_free(sql);
  return 0;
}
}  // namespace

TStatementTrace::TStatementTrace(TAdoConn* connection) : connection_(connection) {
  sqlite3_trace_v2(connection_->Handle(), SQLITE_TRACE_STMT, &Record, &statements_);
}

TStatementTrace::~TStatementTrace() {
  // The connection must still be open here: the engine holds a pointer to statements_ until the
  // trace is removed.
  sqlite3_trace_v2(connection_->Handle(), 0, nullptr, nullptr);
}

std::string QueryPlan(TAdoConn* connection, const std::string& sql) {
  std::string plan;
  IARQueryPtr query;
  OpenQuery(connection, "explain query plan " + sql, query);
  for (TARQuery* q = query->GetQuery(); !q->Eof(); q->Next())
    plan += q->FieldByName("detail")->AsString() + "\n";
  return plan;
}
