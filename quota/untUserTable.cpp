/*
 * Builds and runs the update and delete statements of table writers, both limited by YearCondition
 * to one data year.
 */
#include "quota/untUserTable.h"

#include "data/untDataBaseDef.h"
#include "quota/untSqlCondition.h"

QS_IMPLEMENT_COMPONENT(TUserRecord, TComponent, {})
QS_IMPLEMENT_COMPONENT(TUserTable, TComponent, {})

std::string TUserTable::YearCondition(int dataYear, const std::string& budgId,
                                      const std::string& whereText) {
  std::string condition = " where datayear=" + std::to_string(dataYear);
  // whereText replaces the id condition rather than adding to it, and must itself begin with " and
  // ".
  return condition + (whereText.empty() ? AndEquals("BudgId", budgId) : whereText);
}

// table and setText go in as given, so the caller must already have quoted the values.
bool TUserTable::ExecUpdateSet(const std::string& table, const std::string& setText, int dataYear,
                               const std::string& budgId, const std::string& whereText) {
  return ExecDefSQL("update " + table + " set " + setText +
                    YearCondition(dataYear, budgId, whereText));
}

bool TUserTable::ExecDelete(const std::string& table, int dataYear, const std::string& budgId,
                            const std::string& whereText) {
  return ExecDefSQL("delete from " + table + YearCondition(dataYear, budgId, whereText));
}
