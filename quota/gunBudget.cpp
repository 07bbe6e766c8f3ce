/*
 * Runs quota updates by handing ExecUpdateSet the table busibudget, the record's year and id, and
 * the caller's texts.
 */
#include "quota/gunBudget.h"

QS_IMPLEMENT_COMPONENT(TBudget, TUserRecord, {})
QS_IMPLEMENT_COMPONENT(TBudgetManage, TUserTable, {})

bool TBudgetManage::UpdateBudget(const TBudget& Budget, const std::string& SetText,
                                 const std::string& WhereText) const {
  return ExecUpdateSet("busibudget", SetText, Budget.DataYear, Budget.BudgId, WhereText);
}
