/*
 * Prepares a seeded database for each test, stores quotas and divisions in it, and drives the
 * division dialog or the main window as a user would. The constructor lays down code names and
 * write triggers before a test stores anything, so later changes to the divisions are logged.
 * Modal dialogs are handled by drivers queued in the host's backend before the dialog opens.
 * Results are then read back as joined text rows, message texts and log entries.
 */
#include "quota_divide/DivideFixture.h"

#include <stdexcept>

#include "platform/numedit/PBNumEdit.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/Events.h"

namespace {
// The names the views show beside the quota's codes.
const char* const kCodeNames[] = {
    "insert into pubdept (eid,peid,ename,leafflag) values ('001','','中央部门','1'),"
    "('001001','001','测试单位','0')",
    "insert into PubSubject (bid,bname) values ('2050101','行政运行'),('2050102','一般行政管理')",
    "insert into PubItem (iid,iname) values ('P01','办公楼维修')",
    "insert into pubmoneykind (mid,mname) values ('11','一般预算'),('21','基金预算')",
    "insert into pubbudgetkind (bkid,bkname) values ('21','年初预算')",
    "insert into PubIncomePay (ipid,ipname) values ('2','基本支出')",
    "insert into PubBureaux (burid,burname,useflag) values ('B1','预算处','0'),('B2','国库处','0'),"
    "('B9','旧处室','1')",
};

// Every committed write on the divisions table lands in dividLog.
const char* const kWriteLog[] = {
    "create table dividLog (seq integer primary key, entry text)",
    "create trigger logInsert after insert on busibudgetDivid begin "
    "insert into dividLog (entry) values ('insert '||new.BudgId||' '||new.Pid); end",
    "create trigger logUpdate after update on busibudgetDivid begin "
    "insert into dividLog (entry) values ('update '||new.BudgId||' '||new.Pid); end",
    "create trigger logDelete after delete on busibudgetDivid begin "
    "insert into dividLog (entry) values ('delete '||old.BudgId||' '||old.Pid); end",
};

// Any code other than "1" and "2", the empty one included, yields 控制数.
std::string FigureTypeName(const std::string& bType) {
  return bType == "1" ? "预算数" : bType == "2" ? "临时指标" : "控制数";
}

// Rows of a query on "Def", columns joined by '|'.
std::vector<std::string> Rows(TAdoConn* def, const std::string& sql) {
  IARQueryPtr query;
  OpenQuery(def, sql, query);
  std::vector<std::string> rows;
  TARQuery* q = query->GetQuery();
  for (q->First(); !q->Eof(); q->Next()) {
    std::string row;
    // The separator depends on the column index, not on the text so far, so an empty column keeps
    // its place, as in "1||5".
    for (int i = 0; i < q->Fields().Count(); ++i)
      row += (i ? "|" : "") + q->Fields()[i]->AsString();
    rows.push_back(row);
  }
  return rows;
}
}  // namespace

DivideTest::DivideTest() {
  // The platform globals must point at this test's host before a form is created, since RunDialog
  // creates the dialog directly.
  Application = host.HostApplication();
  Screen = host.HostScreen();
  for (const char* sql : kCodeNames) host.Database().Exec(sql);
  for (const char* sql : kWriteLog) host.Database().Exec(sql);
}

// This body runs before the members are destroyed, so pending messages are handled while the host
// and the plug-in still exist.
DivideTest::~DivideTest() { host.ProcessMessages(); }

// An empty bureau is stored as null, while an empty project stays an empty string. The amount goes
// in unquoted and must be a valid SQL numeral.
void DivideTest::StoreQuota(const TQuotaRow& q) {
  host.Database().Exec(
      "insert into busibudget (datayear,BudgId,btype,eid,bid,iid,bkid,ipid,mid,issecret,burid,"
      "budgmoney) values (" +
      std::to_string(kYear) + "," + QuotedStr(q.BudgId) + "," + QuotedStr(q.BType) + "," +
      QuotedStr(q.Eid) + "," + QuotedStr(q.Bid) + "," + QuotedStr(q.Iid) + "," + QuotedStr(q.BKid) +
      "," + QuotedStr(q.IPid) + "," + QuotedStr(q.Mid) + "," + QuotedStr(q.IsSecret) + "," +
      (q.BurId.empty() ? "null" : QuotedStr(q.BurId)) + "," + q.BudgMoney + ")");
}

// The row carries the quota's key columns but not its BudgId; the id passed in is the division's
// own.
void DivideTest::StoreDivid(const TQuotaRow& q, const std::string& budgId, const std::string& pid,
                            const std::string& amount) {
  host.Database().Exec(
      "insert into busibudgetDivid (DataYear,BudgId,Eid,Mid,BKid,IPid,Pid,Bid,Iid,budgMoney,"
      "Status,BType,IsSecret) values (" +
      std::to_string(kYear) + "," + QuotedStr(budgId) + "," + QuotedStr(q.Eid) + "," +
      QuotedStr(q.Mid) + "," + QuotedStr(q.BKid) + "," + QuotedStr(q.IPid) + "," + QuotedStr(pid) +
      "," + QuotedStr(q.Bid) + "," + QuotedStr(q.Iid) + "," + amount + ",'1'," +
      QuotedStr(q.BType) + "," + QuotedStr(q.IsSecret) + ")");
  // Drops the log entry of this setup insert, along with any earlier entries not yet taken.
  TakeWrites();
}

std::vector<std::string> DivideTest::Divids() {
  // The amount is scaled and rounded before the cast, which would otherwise cut off a binary
  // fraction: 4471.8041 becomes 44718041. Ordering by number puts id 10 after 9.
  return Rows(host.Database().Def(),
              "select BudgId,Pid,CAST(round(budgMoney*10000) AS INTEGER),BType from "
              "busibudgetDivid where DataYear=" +
                  std::to_string(kYear) + " order by CAST(BudgId AS INTEGER)");
}

std::string DivideTest::DividColumn(const std::string& budgId, const std::string& column) {
  // The column is spliced in as SQL text, so only the id is quoted.
  return host.Database().Text("select coalesce(" + column +
                              ",'<null>') from busibudgetDivid where DataYear=" +
                              std::to_string(kYear) + " and BudgId=" + QuotedStr(budgId));
}

void DivideTest::RunDialog(const TQuotaRow& q, TDialogDriver driver) {
  TOwned<TbfrmDividEdit> dialog(New<TbfrmDividEdit>(nullptr));
  TBudget& budget = *dialog->FBudget;
  budget.DataYear = kYear;
  budget.Eid = q.Eid;
  budget.Mid = q.Mid;
  budget.Bid = q.Bid;
  budget.Iid = q.Iid;
  budget.BKid = q.BKid;
  budget.IPid = q.IPid;
  budget.BudgMoney = StrToCurr(q.BudgMoney);
  budget.BType = q.BType;
  budget.IsSecret = q.IsSecret;
  dialog->FBType = q.BType;
  dialog->FBTypeName = FigureTypeName(q.BType);
  const std::string burName =
      q.BurId.empty() ? ""
                      : host.Database().Text("select burname from PubBureaux where burid=" +
                                             QuotedStr(q.BurId));
  // Only the codes vary here; the names beside them are fixed, so bid 2050102 would still read
  // 行政运行. Tests that check these names go through OpenWindow.
  dialog->SetInfo(q.Eid + " 测试单位", "一般预算", "年初预算", "基本支出", q.Bid + " 行政运行",
                  q.Iid + " 办公楼维修", burName);
  dialog->SetCaption(FigureTypeName(q.BType) + "支付范围划分");
  TbfrmDividEdit* shown = dialog.get();
  // Queued first because ShowModal returns only once the dialog has closed. Capturing the driver
  // by reference works since it runs within this call.
  host.Backend().PushModalDriver([shown, &driver](TCustomForm&) { driver(*shown); });
  dialog->ShowModal();
}

TbfrmQuotaScoper& DivideTest::OpenWindow() {
  EXPECT_EQ(host.Show("TbfrmQuotaScoper"), 0);
  auto* window = static_cast<TbfrmQuotaScoper*>(host.Window("TbfrmQuotaScoper"));
  // The expectation above lets the test continue, but a null window cannot be returned as a
  // reference.
  if (!window) throw std::runtime_error("the main window did not open");
  return *window;
}

void DivideTest::ExpectDialog(TDialogDriver driver) {
  // The driver is captured by copy because it runs after this method has returned, when the window
  // opens its dialog.
  host.Backend().PushModalDriver([driver](TCustomForm& form) {
    auto* dialog = ObjectAs<TbfrmDividEdit>(&form);
    ASSERT_NE(dialog, nullptr) << form.ClassName();
    driver(*dialog);
  });
}

std::vector<std::string> DivideTest::TakeMessages() {
  std::vector<std::string> texts;
  for (const TShownMessageBox& box : host.TakeMessageBoxes()) texts.push_back(box.Text);
  return texts;
}

std::vector<std::string> DivideTest::TakeWrites() {
  // The triggers write their entries inside the transaction that changes the divisions, so a
  // rollback removes both. Writes by another connection are logged too.
  std::vector<std::string> writes =
      Rows(host.Database().Def(), "select entry from dividLog order by seq");
  host.Database().Exec("delete from dividLog");
  return writes;
}

// Leaves the focus in the box, so a test can act before the entry is left.
void Type(TbfrmDividEdit& dialog, TPBNumEdit* box, const std::string& text) {
  dialog.UserFocus(box);
  box->UserType(text);
}

void TypeAndLeave(TbfrmDividEdit& dialog, TPBNumEdit* box, const std::string& text) {
  Type(dialog, box, text);
  dialog.UserKeyDown(VK_TAB, {});
}

void PressSave(TbfrmDividEdit& dialog) { dialog.btnOk->UserClick(); }

void PressClose(TbfrmDividEdit& dialog) { dialog.btnCancel->UserClick(); }

void PressEscape(TbfrmDividEdit& dialog) { dialog.UserKeyDown(VK_ESCAPE, {}); }

bool IsOpen(const TbfrmDividEdit& dialog) { return dialog.ModalResult() == mrNone; }
