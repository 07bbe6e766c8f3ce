// The kinds of code-table list the main window's filters are filled with.
#pragma once

// Budget sources: 21 only, or 21 and 22.
inline constexpr int kBudgetKindSource21 = 2;
inline constexpr int kBudgetKindSources21And22 = 0;
// Fund natures 11, 12 and 31.
inline constexpr int kMoneyKindFilter = 1;
// Expenditure classes: 11, 12, 17, 18 and 19; those of the units' own funds
// (17, 18, 19); the ordinary ones (11, 12).
inline constexpr int kIncomePayAll = 4;
inline constexpr int kIncomePayOwnFunds = 3;
inline constexpr int kIncomePayOrdinary = 2;
