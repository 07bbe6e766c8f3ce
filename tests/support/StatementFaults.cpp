/*
 * Routes the database layer's global statement hook to the one live object, which records the
 * statements of its connection and counts down to the failure.
 */
#include "support/StatementFaults.h"

#include <utility>

#include "platform/db/SqliteEngine.h"

namespace {
TStatementFaults* active = nullptr;
}  // namespace

TStatementFaults::TStatementFaults(sqlite3* Db) : db_(Db) {
  active = this;
  StatementHook = Hook;
}

TStatementFaults::~TStatementFaults() {
  StatementHook = nullptr;
  active = nullptr;
}

std::vector<std::string> TStatementFaults::TakeSeen() { return std::exchange(seen_, {}); }

void TStatementFaults::FailAt(int N, int Code) {
  countdown_ = N;
  code_ = Code;
}

void TStatementFaults::Hook(sqlite3* Db, const std::string& Sql) {
  TStatementFaults* self = active;
  if (!self || Db != self->db_) return;
  self->seen_.push_back(Sql);
  if (self->OnStatement) self->OnStatement(Sql);
  // FailAt(2, ...) counts 2 to 1, then 1 to 0 and raises; at 0 it stays idle.
  if (self->countdown_ > 0 && --self->countdown_ == 0) RaiseEngineError(nullptr, self->code_);
}
