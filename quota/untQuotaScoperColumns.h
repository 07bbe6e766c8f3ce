// The column definitions of the main window's two grids. Each call makes
// new records, which the grid manager that receives them owns.
#pragma once

#include "controls/gunDTFieldType.h"

// The texts of a ticked and of an unticked check-box cell (column chk).
inline constexpr char kTicked[] = "True";
inline constexpr char kUnticked[] = "false";

// The quota grid dtbBudget: check box, the quota's key and names, the
// bureau (hidden), the four amounts and the row number NumId last.
TDTFieldTypes NewBudgetFieldTypes();
// The division grid dtbDivid: one row per division of the selected quota,
// with its id, payment method and amount, and the row number NumId last.
TDTFieldTypes NewDividFieldTypes();
