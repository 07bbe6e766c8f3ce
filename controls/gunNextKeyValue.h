// The next free number of a key column, and money-unit conversion.
#pragma once

#include <string>

#include "platform/rtl/Exceptions.h"

// Money units: 0 元, 1 万元 (10000 元).
enum TMoneyUnit : int { muYuan = 0, muTenThousandYuan = 1 };

// The next number would pass the largest whole number the engine counts
// exactly; a key drawn beyond it would be a rounded float text.
QS_DECLARE_EXCEPTION(EKeyValueOverflow, EDatabaseError);

// Value receives one more than the greatest numeric value of Field in Table
// (under the condition Where when it is not empty), as text; "1" when there
// is none. Raises EDatabaseError, with Value empty, when the statement fails,
// and EKeyValueOverflow when the next number is no exact whole number.
void GetNextKeyValue(const std::string& Table, const std::string& Field, const std::string& Where,
                     std::string& Value);
// BudgId receives the next division id of the host's budget year.
void GetNewDividBudgId(std::string& BudgId);
// Value in ToUnit: unchanged for the same unit, ×10000 towards 元, ÷10000
// towards any other unit.
double ConvertMoneyUnit(int FromUnit, int ToUnit, double Value);
