// The divisions stored for one quota, read as the division dialog matches
// them to its payment methods: one division per method, each with its id.
#pragma once

#include <string>

#include "platform/rtl/Currency.h"

class TBudget;

// A payment method's stored division; an empty Id when there is none.
struct TStoredDivid {
  std::string Id;
  Currency Amount;
  bool operator==(const TStoredDivid&) const = default;
};

struct TStoredDivids {
  TStoredDivid Authorised;
  TStoredDivid Direct;
  TStoredDivid Allocated;
  // False when a division has a null or blank id, a payment method other
  // than the three, or a method that another division has already: such
  // divisions cannot be written over one by one.
  bool Matched = true;
  // Whether no division is stored at all.
  bool Empty = true;
  bool operator==(const TStoredDivids&) const = default;
  // The division of payment method Pid, one of "20", "10" and "31".
  const TStoredDivid& Of(const std::string& Pid) const;
};

// Reads the quota's divisions of that figure type from vwBudgetDivid on
// "Def"; false when the query cannot be opened.
bool ReadStoredDivids(int Year, const std::string& BType, const TBudget& Quota,
                      TStoredDivids& Divids);
