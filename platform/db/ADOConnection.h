// TADOConnection: a database connection over the embedded SQLite engine.
//
// The connection string has the ADO form "Provider=...;Data Source=...".
// "Provider=SQLite" is the embedded form; any other provider name is kept
// for the dialect tests and still opens the SQLite file named by Data Source
// (":memory:" gives a private in-memory database). The engine is opened in
// serialized mode, so the connection may be used from a worker thread too.
#pragma once

#include <cstdint>
#include <mutex>
#include <string>

#include "platform/vcl/Components.h"

struct sqlite3;

class TADOConnection : public TComponent {
  QS_CLASS(TADOConnection, TComponent)

 public:
  static constexpr int kDefaultBusyTimeoutMs = 5000;

  explicit TADOConnection(TComponent* owner);

  const std::string& ConnectionString() const { return connectionString_; }
  // Raises EDatabaseError while connected.
  void SetConnectionString(const std::string& value);
  // The provider name of the connection string, as written there.
  std::string Provider() const;

  // Kept for the host's settings; the embedded engine asks for no login.
  bool LoginPrompt() const { return loginPrompt_; }
  void SetLoginPrompt(bool value) { loginPrompt_ = value; }

  // How long a statement waits for a database another connection holds
  // locked before it fails.
  int BusyTimeout() const { return busyTimeoutMs_; }
  void SetBusyTimeout(int milliseconds);

  bool Connected() const { return db_ != nullptr; }
  // Raises EDatabaseError when the connection string names no data source or
  // the engine cannot open it.
  void Open();
  // Rolls back a running transaction.
  void Close();

  // Takes the write lock at once (BEGIN IMMEDIATE), waiting at most
  // BusyTimeout; returns the nesting level (1). Connects first when needed.
  // Raises EDatabaseError when a transaction is running already or the
  // database stays busy.
  int BeginTrans();
  // Both raise EDatabaseError when no transaction is running.
  void CommitTrans();
  void RollbackTrans();
  bool InTransaction() const;

  // Runs one statement, discarding any rows; connects first when needed.
  // Returns the number of rows the statement changed.
  int Execute(const std::string& sql);

  // The engine handle, connecting first when needed.
  sqlite3* Handle();
  // Held by Open, Close and every statement of the connection, so that a
  // statement another thread runs (a worker opening a query) never meets
  // the handle while the main thread opens or closes it. Recursive: a
  // statement may connect first.
  std::recursive_mutex& HandleMutex() { return handleMutex_; }

 protected:
  ~TADOConnection() override;

 private:
  std::string connectionString_;
  bool loginPrompt_ = true;
  int busyTimeoutMs_ = kDefaultBusyTimeoutMs;
  sqlite3* db_ = nullptr;
  std::recursive_mutex handleMutex_;
};
