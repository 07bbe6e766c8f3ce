// The main window over a fresh host database for the batch division: quotas
// and divisions stored with the test's own SQL, the window opened through the
// plug-in entry as the host opens it, and the user's steps of a batch
// (ticking quota rows, choosing the mode and the percentage, starting it).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "controls/gunNextGridManager.h"
#include "platform/grid/NxGrid.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/vcl/MessageBoxes.h"
#include "quota/bwnQuotaScoper.h"
#include "support/TestHost.h"
#include "support/TestPlugIn.h"

// One quota of the logged-in unit, figure type 控制数, budget source 21,
// expenditure class 2; the subject orders the quota grid.
struct TQuotaRow {
  std::string Bid;
  std::string Iid;
  std::string Mid;
  std::string BudgMoney;  // 万元, as an SQL numeral
  std::string BurId;
  std::string BudgId;
};

// Quota number n (1 to 9): subject 205010n, project P0n, id Qn, without a
// bureau. Quotas appear in the grid in the order of their numbers.
TQuotaRow Quota(int n, const std::string& budgMoney, const std::string& mid = "11");

class BatchDividTest : public ::testing::Test {
 protected:
  static constexpr int kYear = TTestDatabase::kYear;
  static constexpr char kEid[] = "001001";

  BatchDividTest();
  ~BatchDividTest() override;

  void StoreQuota(const TQuotaRow& quota);
  // Stores a division of the quota with the test's own SQL; amount in 万元
  // as an SQL numeral.
  void StoreDivid(const TQuotaRow& quota, const std::string& budgId, const std::string& pid,
                  const std::string& amount, const std::string& bType = "0");
  // The statement that stores it, for another connection to run.
  static std::string StoreDividSql(const TQuotaRow& quota, const std::string& budgId,
                                   const std::string& pid, const std::string& amount,
                                   const std::string& bType = "0");

  // Replaces the divisions table by one whose amounts may be null, as some
  // hosts' are, without the host's triggers: CompleteHostSchema adds them.
  void UseDividTableAllowingNullAmounts();

  // Opens the window; its first refresh lists the stored quotas.
  void OpenWindow();
  TbfrmQuotaScoper& Window() { return *window_; }

  // The user's steps.
  // Ticks the check box of the quota row with that project code.
  void Tick(const std::string& iid);
  // 全选 from the quota grid's pop-up menu.
  void TickAll();
  // Clicks the radio button of the mode: "20", "10" or "4".
  void ChooseMode(const std::string& mode);
  // Types the authorised percentage and leaves the box.
  void TypeAccPercent(const std::string& text);
  // Starts the batch from the menu item 批量划分.
  void ClickBatch();
  // Starts it from the tool button 批量划分.
  void ClickBatchButton();

  // The message boxes shown since the last call.
  std::vector<TShownMessageBox> TakeMessages() { return host.TakeMessageBoxes(); }
  // The year's divisions as "budgid|iid|pid|amount in 1/10000 万元",
  // ordered by id as a number.
  std::vector<std::string> Divids();
  // Columns of one division joined by '|', a null as "<null>".
  std::string DividColumns(const std::string& budgId, const std::string& columns);

  TTestPlugIn plugIn{RegisterQuotaScoperForm};
  TTestHost host;

 private:
  TbfrmQuotaScoper* window_ = nullptr;
};
