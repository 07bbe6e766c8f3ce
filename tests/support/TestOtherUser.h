// A second user of the test database: a connection manager of its own whose
// "Def" opens the same file on a connection of its own, as another client
// program does. While Act runs, the plug-in's "Def" is that connection, so
// what the plug-in does there is another user's work, committed or rolled
// back on the other connection.
#pragma once

#include <functional>

#include "data/untDataBase.h"
#include "support/TestDatabase.h"

class TTestOtherUser {
 public:
  explicit TTestOtherUser(TTestDatabase& database);
  TTestOtherUser(const TTestOtherUser&) = delete;
  TTestOtherUser& operator=(const TTestOtherUser&) = delete;

  // Runs action with the other user's connection as "Def".
  void Act(const std::function<void()>& action);
  // The other user's own "Def".
  TAdoConn* Def() const { return def_; }

 private:
  TTestDatabase& database_;
  TOwned<TDbManager> manager_;
  TAdoConn* def_ = nullptr;
};
