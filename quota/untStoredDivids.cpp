/*
 * Reads one quota's divisions and files each under its payment method. MethodOf picks the member
 * for both the reader and Of, so the two agree on the codes.
 */
#include "quota/untStoredDivids.h"

#include "data/untDataBaseDef.h"
#include "platform/rtl/Text.h"
#include "quota/gunBudgetDivid.h"
#include "quota/untDividSql.h"

namespace {
// The member holding the division of payment method pid; none for a code
// that is none of the three.
TStoredDivid TStoredDivids::*MethodOf(const std::string& pid) {
  if (pid == kPidAuthorised) return &TStoredDivids::Authorised;
  if (pid == kPidDirect) return &TStoredDivids::Direct;
  if (pid == kPidAllocated) return &TStoredDivids::Allocated;
  return nullptr;
}
}  // namespace

// Pid must be one of the three codes, as a null member is not handled here.
const TStoredDivid& TStoredDivids::Of(const std::string& Pid) const { return this->*MethodOf(Pid); }

bool ReadStoredDivids(int Year, const std::string& BType, const TBudget& Quota,
                      TStoredDivids& Divids) {
  IARQueryPtr query;
  if (!OpenDefQuery(StoredDividsSql(Year, BType, Quota), query)) return false;
  // Reset only after the query has opened, so a failed read leaves Divids as it was.
  Divids = TStoredDivids();
  TARQuery* rows = query->GetQuery();
  for (rows->First(); !rows->Eof(); rows->Next()) {
    Divids.Empty = false;
    const auto method = MethodOf(rows->FieldByName("pid")->AsString());
    const std::string id = rows->FieldByName("budgid")->AsString();
    // Of two rows with one method, the first is kept and the second only clears Matched.
    if (!method || !(Divids.*method).Id.empty() || Trim(id).empty()) {
      Divids.Matched = false;
      continue;
    }
    (Divids.*method).Id = id;
    (Divids.*method).Amount = rows->FieldByName("budgmoney")->AsCurrency();
  }
  return true;
}
