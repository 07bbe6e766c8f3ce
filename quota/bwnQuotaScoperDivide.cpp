// TbfrmQuotaScoper: divide the selected quota, revoke the divisions of the
// ticked quotas, delete the selected division.
#include "quota/bwnQuotaScoper.h"

void TbfrmQuotaScoper::tbtnDividClick(TObject*) {}

void TbfrmQuotaScoper::dtbBudgetDblClick(TObject*) {}

void TbfrmQuotaScoper::tbtnQuashClick(TObject*) {}

void TbfrmQuotaScoper::tbtnDelClick(TObject*) {}

void TbfrmQuotaScoper::FillBudgetFromRow(TNextGrid*, TBudget&) {}

void TbfrmQuotaScoper::ShowDividEdit() {}

bool TbfrmQuotaScoper::QuashCheckedDivids() { return false; }

bool TbfrmQuotaScoper::DeleteSelectedDivid() { return false; }
