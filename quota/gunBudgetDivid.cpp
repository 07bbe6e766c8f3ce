/*
 * Builds and runs the statements that insert, change and delete divisions. Insert and full update
 * collect their columns in a TColumnValues and raise when the statement fails, while DeleteDivid
 * and UpdateDividSet pass the caller's texts on and return False. Inside RunDefTransaction both
 * ways end in a rollback.
 */
#include "quota/gunBudgetDivid.h"

#include "data/untDataBaseDef.h"
#include "quota/untColumnValues.h"

QS_IMPLEMENT_COMPONENT(TBudgetDivid, TUserRecord, {})
QS_IMPLEMENT_COMPONENT(TBudgetDividManage, TUserTable, {})

namespace {
constexpr char kDividTable[] = "busibudgetDivid";

// The date literal of "Def"'s dialect; asked only for a date that is written.
void AddDateIfSet(TColumnValues& values, const std::string& inputDate) {
  // The test comes first so that an empty date neither asks for the connection nor adds a column.
  if (!inputDate.empty()) values.Add("InputDate", GetDefConnection()->QuotedDate(inputDate));
}
}  // namespace

// Columns added with AddText are written even when empty, as an empty literal; those added with
// AddTextIfSet are then left out and get the table's default.
bool TBudgetDividManage::InsertDivid(const TBudgetDivid& Divid) const {
  TColumnValues values;
  values.Add("DataYear", std::to_string(Divid.DataYear));
  values.AddText("BudgId", Divid.BudgId);
  values.AddText("Eid", Divid.Eid);
  values.AddText("Mid", Divid.Mid);
  values.AddText("BKid", Divid.BKid);
  values.AddText("IPid", Divid.IPid);
  values.AddText("Pid", Divid.Pid);
  values.AddText("Bid", Divid.Bid);
  values.AddText("Iid", Divid.Iid);
  // Add leaves the value unquoted, so the amount goes in as a number, not a string literal.
  values.Add("budgMoney", CurrToNumeral(Divid.BudgMoney));
  values.AddText("Status", Divid.Status);
  values.AddText("BType", Divid.BType);
  values.AddText("BSource", Divid.BSource);
  values.AddText("DeptClass", Divid.DeptClass);
  values.AddText("IsSecret", Divid.IsSecret);
  AddDateIfSet(values, Divid.InputDate);
  values.AddTextIfSet("UserId", Divid.UserId);
  values.AddTextIfSet("Memoo", Divid.Memoo);
  values.AddTextIfSet("BurId", Divid.BurId);
  const std::string sql = std::string("insert into ") + kDividTable + " (" + values.ColumnList() +
                          ") values (" + values.ValueList() + ")";
  // Callers never see False from here: the result is True or an exception.
  if (!ExecDefSQL(sql)) throw TExceptBudgetDividManage("插入指标数据失败!");
  return true;
}

bool TBudgetDividManage::UpdateDivid(const TBudgetDivid& Divid, int Kind) const {
  TColumnValues values;
  values.AddText("Eid", Divid.Eid);
  values.AddText("Mid", Divid.Mid);
  values.AddText("Bid", Divid.Bid);
  values.AddText("Iid", Divid.Iid);
  values.AddText("IPid", Divid.IPid);
  values.AddText("IsSecret", Divid.IsSecret);
  values.Add("BudgMoney", CurrToNumeral(Divid.BudgMoney));
  values.AddTextIfSet("Bkid", Divid.BKid);
  values.AddTextIfSet("Pid", Divid.Pid);
  AddDateIfSet(values, Divid.InputDate);
  values.AddTextIfSet("UserId", Divid.UserId);
  values.AddTextIfSet("Status", Divid.Status);
  values.AddTextIfSet("BType", Divid.BType);
  values.AddTextIfSet("BSource", Divid.BSource);
  values.AddTextIfSet("Memoo", Divid.Memoo);
  values.AddTextIfSet("BurId", Divid.BurId);
  // The empty last argument makes the division's BudgId select the row, so it must be filled.
  if (!ExecUpdateSet(kDividTable, values.AssignmentList(), Divid.DataYear, Divid.BudgId, ""))
    throw TExceptBudgetDividManage("指标修改失败!");
  return true;
}

bool TBudgetDividManage::DeleteDivid(const TBudgetDivid& Divid,
                                     const std::string& WhereText) const {
  // With an empty WhereText the id decides what is deleted; otherwise the caller's condition takes
  // its place.
  return ExecDelete(kDividTable, Divid.DataYear, Divid.BudgId, WhereText);
}

bool TBudgetDividManage::UpdateDividSet(const TBudgetDivid& Divid, const std::string& SetText,
                                        const std::string& WhereText) const {
  return ExecUpdateSet(kDividTable, SetText, Divid.DataYear, Divid.BudgId, WhereText);
}
