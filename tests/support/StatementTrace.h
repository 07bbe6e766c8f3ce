// What the engine makes of the statements run on a connection: the
// statements themselves, as they ran, and the plan of one.
#pragma once

#include <string>
#include <vector>

class TAdoConn;

// Records every statement run on the connection while it lives, but for
// those of triggers (one trace per connection at a time).
class TStatementTrace {
 public:
  explicit TStatementTrace(TAdoConn* connection);
  ~TStatementTrace();
  TStatementTrace(const TStatementTrace&) = delete;
  TStatementTrace& operator=(const TStatementTrace&) = delete;

  const std::vector<std::string>& Statements() const { return statements_; }

 private:
  TAdoConn* connection_;
  std::vector<std::string> statements_;
};

// The engine's query plan of a statement, one line per step.
std::string QueryPlan(TAdoConn* connection, const std::string& sql);
