#include "quota/untDividSql.h"

#include "platform/rtl/Text.h"
#include "quota/gunBudget.h"

namespace {
// " and <column>=<literal>".
std::string Equals(const char* column, const std::string& value) {
  return std::string(" and ") + column + "=" + QuotedStr(value);
}
}  // namespace

std::string StoredDividsSql(int Year, const std::string& BType, const TBudget& Quota) {
  return " select budgmoney,ipid,pid,iid,iname,budgid from vwBudgetDivid where datayear=" +
         IntToStr(Year) + Equals("BType", BType) + Equals("eid", Quota.Eid) +
         Equals("bid", Quota.Bid) + Equals("bkid", Quota.BKid) + Equals("mid", Quota.Mid) +
         Equals("ipid", Quota.IPid) + Equals("iid", Quota.Iid) +
         Equals("issecret", Quota.IsSecret) + " order by pid,iid";
}

std::string QuashDividsSql(int Year, const std::string& BType, const TQuotaKey& Key) {
  return " delete from busibudgetDivid where datayear=" + IntToStr(Year) + Equals("eid", Key.Eid) +
         Equals("bid", Key.Bid) + Equals("iid", Key.Iid) + Equals("bkid", Key.BKid) +
         Equals("mid", Key.Mid) + Equals("ipid", Key.IPid) + Equals("issecret", Key.IsSecret) +
         Equals("BType", BType);
}
