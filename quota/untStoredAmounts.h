// The amounts of a quota and of a division as stored now, which the window's
// writes compare with what the grids showed: another user's division since
// the refresh changes them.
#pragma once

#include <string>

#include "platform/rtl/Currency.h"
#include "quota/untQuotaScoperSql.h"

// A quota's amount with its divided and remaining parts (万元).
struct TQuotaAmounts {
  Currency Budg;
  Currency Split;
  Currency Spare;
};

// The quota's amounts as vwBalaPidBudgetName counts them (its amount, and
// the divisions with its key, any payment method), read from the tables
// busibudget and busibudgetDivid; false when no such quota is stored.
// Raises EDatabaseError when they cannot be read.
bool ReadQuotaAmounts(int Year, const std::string& BType, const TQuotaKey& Key,
                      TQuotaAmounts& Amounts);
// The amount of the year's division BudgId from vwBudgetDivid; false when
// it is not stored. Raises EDatabaseError when it cannot be read.
bool ReadDividAmount(int Year, const std::string& BudgId, Currency& Amount);
