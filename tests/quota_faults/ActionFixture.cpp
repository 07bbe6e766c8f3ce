/*
 * Seeds a small host database, opens the quota window on it and drives its controls as a user
 * would, so that tests can make an action fail and compare the stored state. Rows are stored first
 * and the window opened next, because every step after that works through the window pointer
 * OpenWindow sets. Grid rows are looked up by project or division code at the moment of each step,
 * so a refresh between steps does no harm. Answers to modal boxes and dialogs are queued before
 * the click that raises them.
 */
#include "quota_faults/ActionFixture.h"

#include "controls/gunNextGridManager.h"
#include "platform/grid/NxGrid.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/rtl/Clock.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ToolBar.h"
#include "quota/bwnDividEdit.h"

namespace {
const char* const kCodeTables[] = {
    "insert into pubdept (eid,peid,ename,leafflag) values ('001001','','测试单位','0')",
    "insert into pubmoneykind (mid,mname) values ('11','一般预算')",
    "insert into pubbudgetkind (bkid,bkname,leafflag) values ('21','年初预算','0')",
    "insert into PubIncomePay (ipid,ipname) values ('2','基本支出')",
};

// The bound leaves out the grid's last row, which is no data row: three quotas give a RowCount of
// 4. A missing project fails the test without stopping it, and the caller goes on with row 0.
int RowOf(TNextGrid* grid, const std::string& iid) {
  for (int row = 0; row + 1 < grid->RowCount(); ++row)
    if (BudgetGridManager->GetCellText(grid, row, "iid") == iid) return row;
  ADD_FAILURE() << "no quota row with project " << iid;
  return 0;
}
}  // namespace

TActionWorld::TActionWorld() {
  SetTodayForTesting(2026, 3, 5);
  for (const char* sql : kCodeTables) host.Database().Exec(sql);
  // A database another connection holds answers at once.
  host.Database().Def()->SetBusyTimeout(0);
}

TActionWorld::~TActionWorld() {
  // Faults go first, so that neither the pending messages nor the host's teardown after this body
  // meets an injected failure.
  faults.Reset();
  host.ProcessMessages();
  ResetToday();
}

void TActionWorld::StoreQuota(int n, const std::string& money) {
  const std::string k = std::to_string(n);
  host.Database().Exec(
      "insert into busibudget (datayear,BudgId,btype,eid,bid,iid,bkid,ipid,mid,issecret,"
      "budgmoney) values (" +
      std::to_string(kYear) + ",'Q" + k + "','0','001001','205010" + k + "','P0" + k +
      "','21','2','11','1'," + money + ")");
}

// Here n names the quota divided, through its subject and project, while budgId is the division's
// own id. Pid "20" is an authorised division and "10" a direct one. The amount enters the SQL
// unquoted, so it must be a number.
void TActionWorld::StoreDivid(int n, const std::string& budgId, const std::string& pid,
                              const std::string& amount) {
  const std::string k = std::to_string(n);
  host.Database().Exec(
      "insert into busibudgetDivid (DataYear,BudgId,Eid,Mid,BKid,IPid,Pid,Bid,Iid,budgMoney,"
      "InputDate,UserId,Memoo,Status,BSource,BType,IsSecret) values (" +
      std::to_string(kYear) + "," + QuotedStr(budgId) + ",'001001','11','21','2'," +
      QuotedStr(pid) + ",'205010" + k + "','P0" + k + "'," + amount +
      ",'2025-12-01','0009','旧划分','1','1','0','1')");
}

// Left undivided are 10 - 4 = 6 for P01, 8 - 2 - 3 = 3 for P02 and all 5 for P03.
void TActionWorld::StoreQuotas() {
  StoreQuota(1, "10");
  StoreQuota(2, "8");
  StoreQuota(3, "5");
  StoreDivid(1, "1", "20", "4");
  StoreDivid(2, "2", "20", "2");
  StoreDivid(2, "3", "10", "3");
}

void TActionWorld::OpenWindow() {
  host.Show("TbfrmQuotaScoper");
  window_ = ObjectAs<TbfrmQuotaScoper>(host.Window("TbfrmQuotaScoper"));
  ASSERT_NE(window_, nullptr);
}

sqlite3* TActionWorld::Def() { return host.Database().Def()->Handle(); }

// This toggles, so a second call for the same quota clears its tick.
void TActionWorld::Tick(const std::string& iid) {
  window_->dtbBudget->UserToggleCheck(0, RowOf(window_->dtbBudget, iid));
}

void TActionWorld::TickAll() { window_->pmuAll->UserClick(); }

void TActionWorld::SelectQuota(const std::string& iid) {
  window_->dtbBudget->UserSelectCell(2, RowOf(window_->dtbBudget, iid));
}

bool TActionWorld::AnyTicked() const {
  TNextGrid* grid = window_->dtbBudget;
  for (int row = 0; row + 1 < grid->RowCount(); ++row)
    if (BudgetGridManager->GetCellText(grid, row, "chk") == "True") return true;
  return false;
}

void TActionWorld::Batch(const std::string& mode, const std::string& accPercent) {
  // Any mode other than "20" or "10" picks the split, as in Batch("4", "50").
  TRadioButton* button = mode == "20"   ? window_->tbtnAcc
                         : mode == "10" ? window_->rbtnDir
                                        : window_->RbtnScle;
  button->UserClick();
  if (!accPercent.empty()) {
    window_->UserFocus(window_->pbAccPercent);
    window_->pbAccPercent->UserType(accPercent);
    window_->UserFocus(window_->pbDirPercent);
  }
  // After the mode: a new choice of mode may refresh the window.
  TickAll();
  window_->mitmAutoDivid->UserClick();
}

void TActionWorld::Revoke() {
  host.Backend().PushMessageBoxAnswer(IDYES);
  window_->tbtnQuash->UserClick();
}

void TActionWorld::Save(const std::string& acc, const std::function<void()>& meanwhile) {
  // Queued first because the click below returns only once the dialog has closed.
  host.Backend().PushModalDriver([acc, meanwhile](TCustomForm& form) {
    auto* dialog = ObjectAs<TbfrmDividEdit>(&form);
    ASSERT_NE(dialog, nullptr);
    if (meanwhile) meanwhile();
    dialog->UserFocus(dialog->pbnCurAccMoney);
    dialog->pbnCurAccMoney->UserType(acc);
    dialog->btnOk->UserClick();
    // No modal result means the save left the dialog open; cancelling ends it so that the click
    // can return.
    if (dialog->ModalResult() == mrNone) dialog->btnCancel->UserClick();
  });
  window_->tbtnDivid->UserClick();
}

// Works on the division list of the selected quota, so SelectQuota comes first: P02, then "3" for
// its direct division.
void TActionWorld::DeleteDivid(const std::string& budgId) {
  TNextGrid* grid = window_->dtbDivid;
  int row = 0;
  while (row + 1 < grid->RowCount() && DividGridManager->GetCellText(grid, row, "budgid") != budgId)
    ++row;
  grid->UserSelectCell(2, row);
  // The button is hidden in the window; the test shows it to reach the
  // action it carries.
  window_->tbtnDel->SetVisible(true);
  host.Backend().PushMessageBoxAnswer(IDOK);
  window_->tbtnDel->UserClick();
}

std::vector<std::string> TActionWorld::Snapshot() {
  std::vector<std::string> state;
  // Fixed table and row order lets two snapshots be compared with ==. Each table needs a rowid.
  for (const std::string& table :
       host.Database().Rows("select name from sqlite_master where type='table' order by name"))
    for (const std::string& row :
         host.Database().Rows("select * from \"" + table + "\" order by rowid"))
      state.push_back(table + "|" + row);
  return state;
}
