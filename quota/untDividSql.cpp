/*
 * Builds, without running them, the statement that lists one quota's divisions and the one that
 * deletes them.
 */
#include "quota/untDividSql.h"

#include "platform/rtl/Text.h"
#include "quota/gunBudget.h"
#include "quota/untSqlCondition.h"

// Spells out from a TBudget the same key columns that QuotaKeyWhere takes from a TQuotaKey; keep
// the two lists in step.
std::string StoredDividsSql(int Year, const std::string& BType, const TBudget& Quota) {
  return " select budgmoney,ipid,pid,iid,iname,budgid from vwBudgetDivid where datayear=" +
         IntToStr(Year) + AndEquals("BType", BType) + AndEquals("eid", Quota.Eid) +
         AndEquals("bid", Quota.Bid) + AndEquals("bkid", Quota.BKid) + AndEquals("mid", Quota.Mid) +
         AndEquals("ipid", Quota.IPid) + AndEquals("iid", Quota.Iid) +
         AndEquals("issecret", Quota.IsSecret) + " order by pid,iid";
}

std::string QuashDividsSql(int Year, const std::string& BType, const TQuotaKey& Key) {
  return " delete from busibudgetDivid" + QuotaKeyWhere(Year, BType, Key);
}
