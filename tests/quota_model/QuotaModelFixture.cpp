/*
 * Gives the writer tests a database whose statements are logged through SQLite's trace hook,
 * together with helpers that store and read divisions by plain SQL. The constructor attaches the
 * hook to Def's connection, RecordStatement appends to statements_, and TakeStatements hands the
 * log over and empties it. Rows stored or read by the helpers do not pass through the writers, so
 * a fault in a writer cannot hide itself.
 */
#include "quota_model/QuotaModelFixture.h"

#include <sqlite3.h>

#include <algorithm>

#include "platform/rtl/Text.h"

namespace {
// The statements the writers ran; the host's triggers (reported as
// comments) are not theirs.
int RecordStatement(unsigned event, void* log, void* statement, void* sqlText) {
  const char* text = static_cast<const char*>(sqlText);
  if (event == SQLITE_TRACE_STMT && std::string_view(text).rfind("--", 0) != 0)
    static_cast<std::vector<std::string>*>(log)->push_back(text);
  return 0;
}

// "coalesce(a,'<null>')||'|'||coalesce(b,'<null>')..." of a column list.
std::string JoinedColumns(const std::string& columns) {
  std::string expression;
  size_t start = 0;
  // find gives npos after the last comma, which min turns into the end of the text. For
  // "Eid,Memoo" start goes 0, 4, 10 and the loop ends past size 9. Each comma splits, so a column
  // expression must not contain one.
  while (start <= columns.size()) {
    const size_t end = std::min(columns.find(',', start), columns.size());
    if (!expression.empty()) expression += "||'|'||";
    expression += "coalesce(" + columns.substr(start, end - start) + ",'<null>')";
    start = end + 1;
  }
  return expression;
}
}  // namespace

QuotaModelTest::QuotaModelTest() {
  sqlite3_trace_v2(db.Def()->Handle(), SQLITE_TRACE_STMT, RecordStatement, &statements_);
}

// The hook holds a pointer to statements_, which is destroyed before db because it is declared
// after it. Detaching here keeps the connection from writing to a dead vector while it closes.
QuotaModelTest::~QuotaModelTest() { sqlite3_trace_v2(db.Def()->Handle(), 0, nullptr, nullptr); }

TOwned<TBudgetDivid> QuotaModelTest::NewDivid(const std::string& budgId) const {
  TOwned<TBudgetDivid> divid(New<TBudgetDivid>(nullptr));
  divid->DataYear = kYear;
  divid->BudgId = budgId;
  divid->Eid = "101001";
  divid->BKid = "21";
  divid->Mid = "11";
  divid->IPid = "2";
  divid->Pid = kPidAuthorised;
  divid->Bid = "2050101";
  divid->Iid = "P01";
  // 125000 units of 1/10000 are 12.5.
  divid->BudgMoney = Currency::FromRaw(125000);
  divid->BSource = "1";
  divid->DeptClass = "3";
  return divid;
}

void QuotaModelTest::StoreDivid(int year, const std::string& budgId, const std::string& eid,
                                const std::string& memo) {
  db.Exec(
      "insert into busibudgetDivid (DataYear,BudgId,Eid,Mid,BKid,IPid,Pid,Bid,Iid,budgMoney,"
      "InputDate,UserId,Memoo,Status,BSource,BurId,DeptClass,BType,IsSecret) values (" +
      std::to_string(year) + "," + QuotedStr(budgId) + "," + QuotedStr(eid) +
      ",'11','21','2','20','2050101','P01',3,'2026-01-02','u00'," + QuotedStr(memo) +
      ",'1','1','B0','3','0','1')");
}

std::string QuotaModelTest::Divid(const std::string& columns, const std::string& budgId, int year) {
  return db.Text("select " + JoinedColumns(columns) + " from busibudgetDivid where DataYear=" +
                 std::to_string(year) + " and BudgId=" + QuotedStr(budgId));
}

std::string QuotaModelTest::DividUnits(const std::string& budgId, int year) {
  // Rounding comes before the cast, which would cut 54999.99 down to 54999.
  return Divid("CAST(round(budgMoney*10000) AS INTEGER)", budgId, year);
}

std::string QuotaModelTest::DividCount() { return db.Text("select count(*) from busibudgetDivid"); }

std::vector<std::string> QuotaModelTest::TakeStatements() {
  std::vector<std::string> taken;
  taken.swap(statements_);
  return taken;
}
