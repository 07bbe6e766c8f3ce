// The error every host-database routine raises: the engine's message with
// what was being done.
#pragma once

#include <stdexcept>
#include <string>

struct sqlite3;

class HostDatabaseError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Raises HostDatabaseError with `what` and the connection's last error text.
[[noreturn]] void ThrowSqliteError(sqlite3* db, const std::string& what);
