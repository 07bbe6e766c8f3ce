// The next free number of a key column, and money-unit conversion.
#pragma once

#include <string>

// Money units: 0 元, 1 万元 (10000 元).
enum TMoneyUnit : int { muYuan = 0, muTenThousandYuan = 1 };

// Value receives one more than the greatest numeric value of Field in Table
// (under the condition Where when it is not empty), as text; "1" when there
// is none. Raises EDatabaseError, with Value empty, when the statement fails.
void GetNextKeyValue(const std::string& Table, const std::string& Field, const std::string& Where,
                     std::string& Value);
// BudgId receives the next division id of the host's budget year.
void GetNewDividBudgId(std::string& BudgId);
// Value in ToUnit: unchanged for the same unit, ×10000 towards 元, ÷10000
// towards any other unit.
double ConvertMoneyUnit(int FromUnit, int ToUnit, double Value);
