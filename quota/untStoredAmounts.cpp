#include "quota/untStoredAmounts.h"

#include "data/untDataBaseDef.h"
#include "platform/rtl/Text.h"
#include "quota/untSqlCondition.h"

namespace {
// The rows of a query on "Def"; raises when it cannot be opened.
TARQuery* Open(const std::string& sql, IARQueryPtr& query) {
  if (!OpenDefQuery(sql, query)) throw EDatabaseError("读取指标金额失败！");
  return query->GetQuery();
}
}  // namespace

bool ReadQuotaAmounts(int Year, const std::string& BType, const TQuotaKey& Key,
                      TQuotaAmounts& Amounts) {
  // The quota's row, then its divisions, each on its table's key: far less
  // for the engine to prepare and run than the quota view, with the same
  // amounts.
  const std::string where = QuotaKeyWhere(Year, BType, Key);
  IARQueryPtr quota;
  TARQuery* quotaRows = Open(" select budgmoney from busibudget" + where, quota);
  if (quotaRows->IsEmpty()) return false;
  quotaRows->First();
  // Each amount is taken to 1/10000 on its own and the exact figures added,
  // as the view adds them; a null amount counts as nothing.
  Amounts.Budg = quotaRows->FieldByName("budgmoney")->AsCurrency();
  IARQueryPtr divids;
  TARQuery* dividRows = Open(" select budgmoney from busibudgetDivid" + where, divids);
  Amounts.Split = Currency();
  const TField* amount = dividRows->FieldByName("budgmoney");
  for (dividRows->First(); !dividRows->Eof(); dividRows->Next())
    Amounts.Split += amount->AsCurrency();
  Amounts.Spare = Amounts.Budg - Amounts.Split;
  return true;
}

bool ReadDividAmount(int Year, const std::string& BudgId, Currency& Amount) {
  IARQueryPtr query;
  TARQuery* rows = Open(" select budgmoney from vwBudgetDivid where datayear=" + IntToStr(Year) +
                            AndEquals("budgid", BudgId),
                        query);
  if (rows->IsEmpty()) return false;
  rows->First();
  Amount = rows->FieldByName("budgmoney")->AsCurrency();
  return true;
}
