// The statements of dividing one quota and of revoking divisions: the
// stored divisions the dialog reads and the delete of a quota's divisions.
// Every text value goes in as an SQL string literal with its single quotes
// doubled; the year goes in as a numeral.
#pragma once

#include <string>

#include "quota/untQuotaScoperSql.h"

class TBudget;

// The quota's divisions of that figure type on vwBudgetDivid: budgmoney,
// ipid, pid, iid, iname and budgid, ordered by pid and iid.
std::string StoredDividsSql(int Year, const std::string& BType, const TBudget& Quota);
// Deletes every division of the quota of that figure type, whatever its
// payment method.
std::string QuashDividsSql(int Year, const std::string& BType, const TQuotaKey& Key);
