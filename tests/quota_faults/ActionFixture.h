// The main window over a small host database for the tests of failing
// actions: three quotas of the unit 001001, the window opened as the host opens it, and the four
// actions that write (the dialog's save, the batch, the revoke, the delete of one division) run as
// the user runs them, with what the user saw and what the database holds afterwards.
#pragma once

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/vcl/MessageBoxes.h"
#include "quota/bwnQuotaScoper.h"
#include "support/FaultVfs.h"
#include "support/TestHost.h"
#include "support/TestPlugIn.h"

class TActionWorld {
 public:
  static constexpr int kYear = TTestDatabase::kYear;

  TActionWorld();
  ~TActionWorld();
  TActionWorld(const TActionWorld&) = delete;
  TActionWorld& operator=(const TActionWorld&) = delete;

  // Stores quota n (subject 205010n, project P0n, id Qn) of Money 万元.
  void StoreQuota(int n, const std::string& money);
  void StoreDivid(int n, const std::string& budgId, const std::string& pid,
                  const std::string& amount);
  // Every one with a remainder, so the 未划分 view lists all three: P01 of
  // 10 with 授权 4 (id 1), P02 of 8 with 授权 2 (id 2) and 直接 3 (id 3),
  // P03 of 5 without division.
  void StoreQuotas();

  void OpenWindow();
  TbfrmQuotaScoper& Window() const { return *window_; }
  // The engine handle of "Def".
  sqlite3* Def();

  // The user's steps.
  void Tick(const std::string& iid);
  void TickAll();
  // Selects the quota row with that project code.
  void SelectQuota(const std::string& iid);
  // Whether any data row of the quota grid is ticked: a refresh clears the
  // ticks.
  bool AnyTicked() const;

  // The actions, each as the user starts it; a box they ask is answered Yes
  // or OK. The save opens the dialog for the selected quota, types the
  // authorised amount (the direct one follows it), presses 保存 and closes
  // the dialog when it stays open, as the user does after a failure.
  // `meanwhile` runs once the dialog is shown, before the typing: what
  // happens to the database while the user has the dialog open.
  // The batch chooses the mode (and percentage), ticks every quota and
  // starts.
  void Batch(const std::string& mode, const std::string& accPercent = "");
  void Revoke();
  void Save(const std::string& acc, const std::function<void()>& meanwhile = {});
  // Deletes the selected quota's division with that id.
  void DeleteDivid(const std::string& budgId);

  // The message boxes shown since the last call.
  std::vector<TShownMessageBox> TakeMessages() { return host.TakeMessageBoxes(); }
  // Every row of every table, each as "table|column values...", in table and
  // row order: the whole stored state.
  std::vector<std::string> Snapshot();

  // Before the host, so that its database goes through the fault layer.
  TFaultVfs& faults = TFaultVfs::Install();
  TTestPlugIn plugIn{RegisterQuotaScoperForm};
  TTestHost host;

 private:
  TbfrmQuotaScoper* window_ = nullptr;
};

// One world per test.
class ActionFaultTest : public ::testing::Test, public TActionWorld {};
