// The split of a quota's remaining amount between authorised and direct
// payment by the authorised percentage (the batch division's 比例划分).
#pragma once

#include "platform/rtl/Currency.h"

struct TProportionalSplit {
  Currency Authorised;  // payment method "20"
  Currency Direct;      // payment method "10"
};

// Authorised is Percent × Total ÷ 100, worked out in extended precision on
// the whole number of 1/10000 and rounded to the nearest unit, a half going
// to the even neighbour; Direct is exactly what it leaves of Total. A
// Percent of 0 gives everything to Direct. Raises EOverflow when the share
// leaves the money range.
TProportionalSplit SplitByPercent(Currency Total, Currency Percent);
