// A test host over a fresh host database for the division dialog and the
// main window's divide and revoke actions: quotas and divisions stored with
// the test's own SQL, a log of the writes the engine runs on busibudgetDivid,
// and the dialog opened for a quota as the main window opens it.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/rtl/Currency.h"
#include "quota/bwnDividEdit.h"
#include "quota/bwnQuotaScoper.h"
#include "support/TestHost.h"
#include "support/TestPlugIn.h"

// One quota's key, amount and names; the defaults are a quota of 100.00 万元
// with a project, fund nature "11", figure type 控制数.
struct TQuotaRow {
  std::string BType = "0";
  std::string Eid = "001001";
  std::string Bid = "2050101";
  std::string Iid = "P01";
  std::string BKid = "21";
  std::string IPid = "2";
  std::string Mid = "11";
  std::string IsSecret = "1";
  std::string BudgMoney = "100";
  std::string BudgId = "Q1";
  // The quota's bureau; the dialog is given its name.
  std::string BurId;
};

class DivideTest : public ::testing::Test {
 protected:
  static constexpr int kYear = TTestDatabase::kYear;
  using TDialogDriver = std::function<void(TbfrmDividEdit& dialog)>;

  DivideTest();
  ~DivideTest() override;

  // Stores the quota in busibudget, with names for its codes.
  void StoreQuota(const TQuotaRow& quota);
  // Stores a division of the quota; amount in 万元 as an SQL numeral.
  void StoreDivid(const TQuotaRow& quota, const std::string& budgId, const std::string& pid,
                  const std::string& amount);
  // The year's divisions as "budgid|pid|amount in 1/10000 万元|btype",
  // ordered by id as a number.
  std::vector<std::string> Divids();
  // A column of one division, "<none>" without it, "<null>" for null.
  std::string DividColumn(const std::string& budgId, const std::string& column);

  // Opens the division dialog for the quota as the main window does (figure
  // type name from the code, texts from the names, caption) and lets the
  // driver act on it as a user; it must close the dialog.
  void RunDialog(const TQuotaRow& quota, TDialogDriver driver);

  // Opens the main window as the host does; its unit tree selects the unit
  // 001001, so the quota grid lists the stored quotas of that unit.
  TbfrmQuotaScoper& OpenWindow();
  // Lets the driver act on the next division dialog the window opens.
  void ExpectDialog(TDialogDriver driver);

  // The texts of the message boxes shown since the last call.
  std::vector<std::string> TakeMessages();
  // The committed inserts, updates and deletes on busibudgetDivid since the
  // last call, in order, as "insert <budgid> <pid>" (the new row's id and
  // payment method; the old row's for a delete).
  std::vector<std::string> TakeWrites();

  // Started before the host and stopped after its windows are gone.
  TTestPlugIn plugIn{RegisterQuotaScoperForm};
  TTestHost host;
};

// What a user does in the dialog.
// Focuses the box (leaving the one that had the focus) and types the text.
void Type(TbfrmDividEdit& dialog, TPBNumEdit* box, const std::string& text);
// Types and leaves the box with Tab.
void TypeAndLeave(TbfrmDividEdit& dialog, TPBNumEdit* box, const std::string& text);
void PressSave(TbfrmDividEdit& dialog);
void PressClose(TbfrmDividEdit& dialog);
void PressEscape(TbfrmDividEdit& dialog);
// Whether the dialog is still open after the user's last action.
bool IsOpen(const TbfrmDividEdit& dialog);
