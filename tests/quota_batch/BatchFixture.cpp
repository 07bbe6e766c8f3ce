/*
 * Prepares the database and drives the quota window for the batch tests. The constructor fixes the
 * date and fills the code tables, the store helpers write quotas and earlier divisions by SQL, and
 * OpenWindow() shows the window. The helpers that tick, choose a mode or click work through
 * window_, so they need OpenWindow() first. Divids() and DividColumns() read the outcome from the
 * database, not from the window.
 */
#include "quota_batch/BatchFixture.h"

#include "platform/rtl/Clock.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ToolBar.h"

namespace {
// Holds the codes the store helpers write, such as source 21 and ipid 2. Mid "21" and source "21"
// are separate codes that happen to be equal.
const char* const kCodeTables[] = {
    "insert into pubdept (eid,peid,ename,leafflag) values ('001001','','测试单位','0')",
    "insert into pubmoneykind (mid,mname) values ('11','一般预算'),('21','基金预算')",
    "insert into pubbudgetkind (bkid,bkname,leafflag) values ('21','年初预算','0')",
    "insert into PubIncomePay (ipid,ipname) values ('2','基本支出')",
};

}  // namespace

// Builds matching codes from n: 3 gives Bid "2050103", Iid "P03" and BudgId "Q3". BurId stays
// empty, which StoreQuota() writes as null.
TQuotaRow Quota(int n, const std::string& budgMoney, const std::string& mid) {
  const std::string number = std::to_string(n);
  return {"205010" + number, "P0" + number, mid, budgMoney, "", "Q" + number};
}

BatchDividTest::BatchDividTest() {
  SetTodayForTesting(2026, 3, 5);
  for (const char* sql : kCodeTables) host.Database().Exec(sql);
}

// Pending messages are handled while the fixed date still holds, so the reset comes last.
BatchDividTest::~BatchDividTest() {
  host.ProcessMessages();
  ResetToday();
}

void BatchDividTest::StoreQuota(const TQuotaRow& q) {
  host.Database().Exec(
      "insert into busibudget (datayear,BudgId,btype,eid,bid,iid,bkid,ipid,mid,issecret,burid,"
      "budgmoney) values (" +
      std::to_string(kYear) + "," + QuotedStr(q.BudgId) + ",'0','" + kEid + "'," +
      QuotedStr(q.Bid) + "," + QuotedStr(q.Iid) + ",'21','2'," + QuotedStr(q.Mid) + ",'1'," +
      (q.BurId.empty() ? "null" : QuotedStr(q.BurId)) + "," + q.BudgMoney + ")");
}

// Bureau B7 and status 1 are the values a grown division is expected to keep. The amount goes in
// unquoted, so it must be valid SQL, such as "1.5" or "null".
std::string BatchDividTest::StoreDividSql(const TQuotaRow& q, const std::string& budgId,
                                          const std::string& pid, const std::string& amount,
                                          const std::string& bType) {
  return "insert into busibudgetDivid (DataYear,BudgId,Eid,Mid,BKid,IPid,Pid,Bid,Iid,budgMoney,"
         "InputDate,UserId,Memoo,Status,BSource,BurId,BType,IsSecret) values (" +
         std::to_string(kYear) + "," + QuotedStr(budgId) + ",'" + kEid + "'," + QuotedStr(q.Mid) +
         ",'21','2'," + QuotedStr(pid) + "," + QuotedStr(q.Bid) + "," + QuotedStr(q.Iid) + "," +
         amount + ",'2025-12-01','0009','旧划分','1','2','B7'," + QuotedStr(bType) + ",'1')";
}

void BatchDividTest::StoreDivid(const TQuotaRow& q, const std::string& budgId,
                                const std::string& pid, const std::string& amount,
                                const std::string& bType) {
  host.Database().Exec(StoreDividSql(q, budgId, pid, amount, bType));
}

// Drops every division stored so far, so it has to run before StoreDivid().
void BatchDividTest::UseDividTableAllowingNullAmounts() {
  host.Database().Exec("drop table busibudgetDivid");
  host.Database().Exec(
      "create table busibudgetDivid (DataYear INTEGER NOT NULL, BudgId TEXT, Eid TEXT, Mid TEXT,"
      " BKid TEXT, IPid TEXT, Pid TEXT, Bid TEXT, Iid TEXT, budgMoney NUMERIC, InputDate TEXT,"
      " UserId TEXT, Memoo TEXT, Status TEXT, BSource TEXT, BurId TEXT, DeptClass TEXT,"
      " BType TEXT, IsSecret TEXT)");
}

void BatchDividTest::OpenWindow() {
  host.Show("TbfrmQuotaScoper");
  window_ = ObjectAs<TbfrmQuotaScoper>(host.Window("TbfrmQuotaScoper"));
  ASSERT_NE(window_, nullptr);
}

// Searches all but the last row, which holds the totals, and toggles the first match. An empty
// grid ends in the failure, as 0 + 1 < 0 is false.
void BatchDividTest::Tick(const std::string& iid) {
  TNextGrid* grid = window_->dtbBudget;
  for (int row = 0; row + 1 < grid->RowCount(); ++row)
    if (BudgetGridManager->GetCellText(grid, row, "iid") == iid) {
      grid->UserToggleCheck(0, row);
      return;
    }
  ADD_FAILURE() << "no quota row with project " << iid;
}

void BatchDividTest::TickAll() { window_->pmuAll->UserClick(); }

// Any mode other than "20" and "10", such as "4", picks RbtnScle.
void BatchDividTest::ChooseMode(const std::string& mode) {
  TRadioButton* button = mode == "20"   ? window_->tbtnAcc
                         : mode == "10" ? window_->rbtnDir
                                        : window_->RbtnScle;
  button->UserClick();
}

// Focus moves on to pbDirPercent so that the typed field loses it, as when a user leaves it.
void BatchDividTest::TypeAccPercent(const std::string& text) {
  window_->UserFocus(window_->pbAccPercent);
  window_->pbAccPercent->UserType(text);
  window_->UserFocus(window_->pbDirPercent);
}

void BatchDividTest::ClickBatch() { window_->mitmAutoDivid->UserClick(); }

void BatchDividTest::ClickBatchButton() { window_->tbtnAutoDivid->UserClick(); }

// Amounts are listed as whole ten-thousandths, so 1.5 reads 15000 and floating-point noise is
// rounded off. BudgId is text; the cast sorts 2 before 10.
std::vector<std::string> BatchDividTest::Divids() {
  return host.Database().Rows(
      "select BudgId,Iid,Pid,CAST(round(budgMoney*10000) AS INTEGER) from busibudgetDivid"
      " where DataYear=" +
      std::to_string(kYear) + " order by CAST(BudgId AS INTEGER)");
}

std::string BatchDividTest::DividColumns(const std::string& budgId, const std::string& columns) {
  const std::vector<std::string> rows = host.Database().Rows(
      "select " + columns + " from busibudgetDivid where DataYear=" + std::to_string(kYear) +
      " and BudgId=" + QuotedStr(budgId));
  return rows.empty() ? "<none>" : rows.front();
}
