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
  IARQueryPtr query;
  TARQuery* rows =
      Open(" select budgmoney,splitmoney,sparemoney from vwBalaPidBudgetName where datayear=" +
               IntToStr(Year) + AndEquals("btype", BType) + AndEquals("eid", Key.Eid) +
               AndEquals("bid", Key.Bid) + AndEquals("iid", Key.Iid) + AndEquals("bkid", Key.BKid) +
               AndEquals("ipid", Key.IPid) + AndEquals("mid", Key.Mid) +
               AndEquals("issecret", Key.IsSecret),
           query);
  if (rows->IsEmpty()) return false;
  rows->First();
  Amounts.Budg = rows->FieldByName("budgmoney")->AsCurrency();
  Amounts.Split = rows->FieldByName("splitmoney")->AsCurrency();
  Amounts.Spare = rows->FieldByName("sparemoney")->AsCurrency();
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
