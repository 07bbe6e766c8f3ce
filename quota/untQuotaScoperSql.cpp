/*
 * Assembles the main window's select statements and the where clause that pins down one quota;
 * nothing is run here. Conditions are appended after a where clause that already holds the year,
 * so each piece opens with " and ". QuotaKeyWhere also serves the delete of divisions and the
 * reading of stored amounts, so a change to it reaches those as well.
 */
#include "quota/untQuotaScoperSql.h"

#include <algorithm>
#include <array>
#include <string_view>

#include "data/untDataBaseConn.h"
#include "platform/rtl/Text.h"
#include "quota/untSqlCondition.h"

namespace {
// The comparison operators the amount filter offers; any other text is
// never put into a statement.
constexpr std::array<std::string_view, 5> kAmountOperators = {">", "=", ">=", "<", "<="};

// The match is exact: "<>" or ">" followed by a space is refused.
bool IsAmountOperator(const std::string& symbol) {
  return std::find(kAmountOperators.begin(), kAmountOperators.end(), symbol) !=
         kAmountOperators.end();
}

// AndEquals, only for a code that is not empty.
std::string EqualsWhenGiven(const char* column, const std::string& code) {
  // AndEquals alone would turn an empty code into column='' and keep only the rows without a code.
  return code.empty() ? std::string() : AndEquals(column, code);
}
}  // namespace

// Dropping a column here would let QuashDividsSql delete divisions of other quotas.
std::string QuotaKeyWhere(int Year, const std::string& BType, const TQuotaKey& Key) {
  return " where datayear=" + IntToStr(Year) + AndEquals("eid", Key.Eid) +
         AndEquals("bid", Key.Bid) + AndEquals("iid", Key.Iid) + AndEquals("bkid", Key.BKid) +
         AndEquals("mid", Key.Mid) + AndEquals("ipid", Key.IPid) +
         AndEquals("issecret", Key.IsSecret) + AndEquals("BType", BType);
}

std::string BudgetGridSql(const TBudgetQueryFilter& Filter) {
  // Outside bureau mode the view need not have the bureau columns.
  const char* bureau = Filter.BureauMode ? "burid,burname" : "'' as burid,'' as burname";
  std::string sql =
      std::string(
          "select 0 as chk,'' as NumId,btype,eid,ecode,ename,bid,bname,iid,iname,mid,"
          "mname,bkid,bkname,ipid,ipname,issecret,secret,budgmoney,splitmoney,sparemoney,"
          "duemoney,") +
      bureau + " from vwBalaPidBudgetName where datayear=" + IntToStr(Filter.Year) +
      " and budgmoney>0";
  sql += EqualsWhenGiven("BKid", Filter.BKid);
  sql += EqualsWhenGiven("IPid", Filter.IPid);
  // Unlike the codes around it, BType is compared even when empty.
  sql += AndEquals("BType", Filter.BType);
  sql += EqualsWhenGiven("mid", Filter.Mid);
  // Returns the usual columns with no rows, where leaving the filter out would list quotas the
  // user did not ask for.
  if (Filter.NoMatch) sql += " and 1=0";
  if (Filter.Money != Currency() && IsAmountOperator(Filter.Symbol))
    sql += " and budgmoney" + Filter.Symbol + CurrToNumeral(Filter.Money);
  // Prefix "101" gives eid>='101' and eid<'102'.
  sql += AndBeginsWith("eid", Filter.EidPrefix);
  sql += Filter.Undivided ? " and sparemoney<>0" : " and sparemoney=0";
  return sql + " order by bid,mid,BKid,ipid";
}

// As username comes from a subselect, a division whose user is not in sysuser stays listed with a
// null name.
std::string DividGridSql(int Year, const std::string& BType, const TQuotaKey& Key) {
  return "select 0 as chk,btype,budgid,eid,ecode,ename,bid,bname,iid,iname,mid,mname,bkid,"
         "bkname,pid,pname,ipid,ipname,budgmoney,inputdate,"
         "(select username from sysuser where sysuser.userid=vwBudgetDivid.userid) as username,"
         "issecret,secret,'' as NumId from vwBudgetDivid" +
         QuotaKeyWhere(Year, BType, Key) + " order by eid,bid,mid,BKid,pid,ipid";
}

std::string DeptTreeSql(TAdoConn& Conn, const std::string& Prefix) {
  return "select eid,peid,leafflag,ename," + Conn.Concat({"eid", "' '", "ename"}) +
         " as tname from pubdept where replaceflag='0' and useflag='0'" +
         AndBeginsWith("eid", Prefix);
}
