// TbfrmQuotaScoper: the filters, the 未划分/已划分 choice, the batch-division
// settings, the quota grid's pop-up menu, the exit and the hidden items.
#include "controls/gunLookupList.h"
#include "controls/gunNextGridManager.h"
#include "platform/grid/NxGrid.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Panel.h"
#include "quota/bwnQuotaScoper.h"
#include "quota/gunBudgetDivid.h"
#include "quota/untQuotaScoperColumns.h"
#include "quota/untQuotaScoperLookups.h"

namespace {
// The fund nature (the units' own funds) whose expenditure classes are
// 17, 18 and 19.
constexpr char kMidOwnFunds[] = "31";
constexpr char kExportTitle[] = "已划分预算指标Excel格式";

// 100 minus the other edit's value.
void SetComplement(TPBNumEdit& target, const TPBNumEdit& source) {
  target.SetAsCurrency(Currency(100) - source.AsCurrency());
}

// Sets the check-box cell of every row, the totals row included.
void SetAllTicks(TNextGrid& grid, const char* text) {
  for (int row = 0; row < grid.RowCount(); ++row) grid.SetCells(0, row, text);
}
}  // namespace

void TbfrmQuotaScoper::cobBTypeChange(TObject*) {
  FBType = IntToStr(cobBType->ItemIndex());
  // 控制数 has budget source 21 only.
  if (FBType == kBTypeControl) {
    FillBudgetKindCombo(cobbkid, TAllEntry::Without, kBudgetKindSource21, "");
  } else {
    FillBudgetKindCombo(cobbkid, TAllEntry::With, kBudgetKindSources21And22, "");
    // The first source after "<全部>".
    cobbkid->SetItemIndex(1);
  }
  RefreshAll();
}

void TbfrmQuotaScoper::cobMidChange(TObject*) {
  const std::string mid = GetMidCode();
  const int kind = mid.empty()           ? kIncomePayAll
                   : mid == kMidOwnFunds ? kIncomePayOwnFunds
                                         : kIncomePayOrdinary;
  FillIncomePayCombo(cobIPid, TAllEntry::With, kind, "", TCodeOrder::Ascending);
  RefreshAll();
}

void TbfrmQuotaScoper::cobbkidChange(TObject*) { RefreshAll(); }

void TbfrmQuotaScoper::cobSecretChange(TObject*) { RefreshAll(); }

void TbfrmQuotaScoper::pbnMoneyChange(TObject*) { RefreshAll(); }

void TbfrmQuotaScoper::rbtDividNoClick(TObject*) {
  rbtDividOk->SetChecked(false);
  RefreshAll();
}

void TbfrmQuotaScoper::rbtDividOkClick(TObject*) {
  rbtDividNo->SetChecked(false);
  RefreshAll();
}

void TbfrmQuotaScoper::cbAutoDividClick(TObject*) {
  UpdateAutoDividControls();
  // Selecting 授权支付 when another mode was chosen runs its click.
  if (cbAutoDivid->Checked()) tbtnAcc->SetChecked(true);
}

void TbfrmQuotaScoper::RbtnScleClick(TObject*) {
  if (RbtnScle->Checked()) Panel8->SetEnabled(true);
  RefreshAll();
}

void TbfrmQuotaScoper::pbAccPercentExit(TObject*) { SetComplement(*pbDirPercent, *pbAccPercent); }

void TbfrmQuotaScoper::pbDirPercentExit(TObject*) { SetComplement(*pbAccPercent, *pbDirPercent); }

void TbfrmQuotaScoper::pmuAllClick(TObject*) { SetAllTicks(*dtbBudget, kTicked); }

void TbfrmQuotaScoper::pmuClearClick(TObject*) { SetAllTicks(*dtbBudget, kUnticked); }

void TbfrmQuotaScoper::tbtnExitClick(TObject*) { Close(); }

void TbfrmQuotaScoper::mitmExpClick(TObject*) {
  mitmExp->SetChecked(!mitmExp->Checked());
  RefreshAll();
}

void TbfrmQuotaScoper::menuFileOutClick(TObject*) {
  if (DividGridManager && dtbDivid->RowCount() > 0)
    DividGridManager->ExportToExcel(dtbDivid, kExportTitle);
}
