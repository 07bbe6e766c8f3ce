// The statements of the main window: the quota list, the divisions of one
// quota and the unit tree's source. Every text value goes in as an SQL
// string literal with its single quotes doubled; the year and the amount go
// in as numerals.
#pragma once

#include <string>

#include "platform/rtl/Currency.h"

class TAdoConn;

// What narrows the quota list. An empty code sets no condition.
struct TBudgetQueryFilter {
  int Year = 0;
  std::string BType;
  std::string BKid;
  std::string IPid;
  std::string Mid;
  // A chosen filter whose code could not be found: no quota matches.
  bool NoMatch = false;
  // budgmoney compared by Symbol (>, =, >=, <, <=) with Money; no condition
  // when Money is 0 or Symbol is none of those.
  std::string Symbol;
  Currency Money;
  // The quotas of every unit whose code begins with this.
  std::string EidPrefix;
  // 未划分 (sparemoney not 0) or 已划分 (sparemoney 0).
  bool Undivided = true;
  // Whether the view's bureau columns are read (BureauFlag "0").
  bool BureauMode = false;
};

// The cells that identify a quota, with the figure type and the year.
struct TQuotaKey {
  std::string Eid;
  std::string Bid;
  std::string Iid;
  std::string BKid;
  std::string IPid;
  std::string Mid;
  std::string IsSecret;
};

// " where datayear=<Year> and eid=... and bid=... and iid=... and bkid=...
// and mid=... and ipid=... and issecret=... and BType=<BType>": the rows of
// the quota with that key, every key column compared exactly (the empty
// text included). The quota table, the division table and the division
// view name these columns alike.
std::string QuotaKeyWhere(int Year, const std::string& BType, const TQuotaKey& Key);

// The quota grid's statement on vwBalaPidBudgetName, with the quota's
// bureau (burid, burname) for the actions of bureau mode; outside it,
// empty texts under those names.
std::string BudgetGridSql(const TBudgetQueryFilter& Filter);
// The division grid's statement on vwBudgetDivid: the divisions of one
// quota.
std::string DividGridSql(int Year, const std::string& BType, const TQuotaKey& Key);
// The unit tree's source on pubdept: the units in use whose code begins
// with Prefix, each with its text tname ("eid ename") joined in the
// connection's dialect.
std::string DeptTreeSql(TAdoConn& Conn, const std::string& Prefix);
