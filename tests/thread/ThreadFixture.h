// A test host, a connection of the test's own on its database with a
// statement gate, and a unit table of four levels. Waiting is done with
// PumpUntil (support/ThreadWait.h); at the end every worker thread the test
// started has to have ended.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <utility>

#include "platform/db/ADOConnection.h"
#include "support/StatementGate.h"
#include "support/TestHost.h"
#include "support/ThreadWait.h"

// Runs a call when the component it watches begins to go, before the
// partners that asked for free notification earlier are told.
class TFreeSentinel : public TComponent {
 public:
  TFreeSentinel(TComponent* watched, std::function<void()> onFree)
      : TComponent(nullptr), onFree_(std::move(onFree)) {
    watched->FreeNotification(this);
  }

 protected:
  void Notification(TComponent* component, TOperation operation) override {
    TComponent::Notification(component, operation);
    if (operation == TOperation::opRemove && onFree_) std::exchange(onFree_, nullptr)();
  }

 private:
  std::function<void()> onFree_;
};

class ThreadFixture : public ::testing::Test {
 public:
  ThreadFixture();
  // Before the test's own members go: every worker must have ended.
  void TearDown() override;

  // Opens the gate and waits until every thread started since the fixture
  // was made has ended.
  bool AllThreadsEnded();

  TTestHost host;
  TOwned<TADOConnection> connection;
  TStatementGate gate;
  const std::thread::id mainThread = std::this_thread::get_id();

 private:
  TThreadBaseline baseline_;
};
