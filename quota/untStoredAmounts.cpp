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
  // The quota's row with each of its divisions beside it (one row with no
  // division when it has none), on the two tables' keys: far less for the
  // engine to prepare and run than the quota view, and the same amounts.
  IARQueryPtr query;
  TARQuery* rows = Open(
      " select q.budgmoney as quotamoney,v.budgMoney as dividmoney from busibudget q"
      " left join busibudgetDivid v on (v.DataYear=q.datayear and v.BType=q.btype"
      " and v.Eid=q.eid and v.Bid=q.bid and v.Iid=q.iid and v.BKid=q.bkid and v.IPid=q.ipid"
      " and v.Mid=q.mid and v.IsSecret=q.issecret) where q.datayear=" +
          IntToStr(Year) + AndEquals("q.btype", BType) + AndEquals("q.eid", Key.Eid) +
          AndEquals("q.bid", Key.Bid) + AndEquals("q.iid", Key.Iid) +
          AndEquals("q.bkid", Key.BKid) + AndEquals("q.ipid", Key.IPid) +
          AndEquals("q.mid", Key.Mid) + AndEquals("q.issecret", Key.IsSecret),
      query);
  if (rows->IsEmpty()) return false;
  // Each amount is taken to 1/10000 on its own and the exact figures added,
  // as the view adds them; a null amount counts as nothing.
  rows->First();
  Amounts.Budg = rows->FieldByName("quotamoney")->AsCurrency();
  Amounts.Split = Currency();
  const TField* divid = rows->FieldByName("dividmoney");
  for (; !rows->Eof(); rows->Next()) Amounts.Split += divid->AsCurrency();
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
