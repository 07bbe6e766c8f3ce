// TbfrmQuotaScoper: divide the selected quota, revoke the divisions of the
// ticked quotas, delete the selected division.
#include <string>

#include "controls/gunLookupList.h"
#include "controls/gunNextGridManager.h"
#include "controls/gunNextKeyValue.h"
#include "data/untDataBaseDef.h"
#include "data/untDataBaseError.h"
#include "platform/grid/NxGrid.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/ToolBar.h"
#include "quota/bwnDividEdit.h"
#include "quota/bwnQuotaScoper.h"
#include "quota/gunBudget.h"
#include "quota/gunBudgetDivid.h"
#include "quota/gunSysOptions.h"
#include "quota/untDefTransaction.h"
#include "quota/untDividRefusals.h"
#include "quota/untDividSql.h"
#include "quota/untQuotaScoperColumns.h"
#include "quota/untSqlCondition.h"
#include "quota/untStoredAmounts.h"
#include "resources/MessageCaptions.h"
#include "shell/untPlugInEntry.h"

namespace {
// The first shown text column of the totals row holds this.
constexpr char kTotalsRowText[] = "合计";
// Shared opening of the message for a failed deletion; WithDbFailureText combines it with the kind
// of failure.
constexpr char kDeleteFailed[] = "删除失败！";

// Reads the cell by field name through BudgetGridManager, which is dereferenced unchecked, so the
// manager must exist before the call.
std::string BudgetCell(TNextGrid* grid, int row, const char* field) {
  return BudgetGridManager->GetCellText(grid, row, field);
}

// The rows of the quota grid above its totals row; none before the grid's
// first load.
int BudgetDataRows(const TNextGrid& grid) {
  // Five rows give 4, so loops visit rows 0 to 3; an empty grid gives 0 instead of -1. Leaving out
  // the last row matters because the select-all menu item ticks the totals row as well.
  return BudgetGridManager && grid.RowCount() > 0 ? grid.RowCount() - 1 : 0;
}

bool IsTicked(TNextGrid* grid, int row) { return BudgetCell(grid, row, "chk") == kTicked; }

bool AnyTicked(TNextGrid* grid) {
  // Before the first load the bound is 0, so IsTicked never reaches the missing grid manager.
  for (int row = 0; row < BudgetDataRows(*grid); ++row)
    if (IsTicked(grid, row)) return true;
  return false;
}

// The values are positional and must stay in TQuotaKey's order. The same key serves the check
// against the stored amounts and the revoking statement, so a change here affects both.
TQuotaKey QuotaKeyOfRow(TNextGrid* grid, int row) {
  return {BudgetCell(grid, row, "eid"),     BudgetCell(grid, row, "bid"),
          BudgetCell(grid, row, "iid"),     BudgetCell(grid, row, "bkid"),
          BudgetCell(grid, row, "ipid"),    BudgetCell(grid, row, "mid"),
          BudgetCell(grid, row, "issecret")};
}

// " and BType=<literal>" after the quota's own id, for the quota table.
std::string QuotaOfFigureType(const std::string& budgId, const std::string& bType) {
  // UpdateBudget takes this as its WhereText, which replaces its own BudgId condition; that is why
  // the quota id has to be named here.
  return AndEquals("BudgId", budgId) + AndEquals("BType", bType);
}

// The id of the quota (its busibudget row) a division belongs to, from the
// view of the divisions, since the division grid does not carry it. False
// when it cannot be read.
bool FindQuotaIdOfDivid(int year, const std::string& dividId, std::string& quotaId) {
  // In this view budgid is the division's id and inibudgid the quota's, so the division must still
  // be stored when this runs.
  return LookupFieldValue("vwBudgetDivid", "inibudgid",
                          "datayear=" + IntToStr(year) + AndEquals("budgid", dividId), quotaId);
}

// Whether the division and its quota's divided amount stored now are those
// the grids showed: the correction written is then the right one. Raises
// when they cannot be read.
bool DividAsShown(int year, const std::string& bType, const TQuotaKey& quotaKey,
                  const std::string& dividId, Currency dividMoney, Currency splitMoney) {
  // Suppose the grids show 50 divided and a division of 20, but another user has since lowered the
  // stored total to 30. Writing 50 - 20 = 30 would then be wrong, as 10 should remain; the
  // mismatch of 30 and 50 gives false instead. The quota is read only once the division has
  // matched.
  Currency storedDivid;
  TQuotaAmounts storedQuota;
  return ReadDividAmount(year, dividId, storedDivid) && storedDivid == dividMoney &&
         ReadQuotaAmounts(year, bType, quotaKey, storedQuota) && storedQuota.Split == splitMoney;
}

// The set text correcting a quota's divided amount to rest (万元), written
// in 元.
std::string SplitMoneySet(Currency rest) {
  // When nothing stays divided, splitType is cleared together with the amount; any other rest
  // leaves splitType as stored.
  if (rest == Currency()) return " splitType='',splitmoney=0 ";
  // A rest of 30 万元 is written as 300000. Passing through Currency before the text is made keeps
  // the value on the money type's four decimals, without the fraction noise a double can carry.
  const Currency inYuan =
      CurrFromDouble(ConvertMoneyUnit(muTenThousandYuan, muYuan, rest.ToDouble()));
  return " splitmoney=" + FloatToStr(inYuan.ToDouble());
}
}  // namespace

void TbfrmQuotaScoper::tbtnDividClick(TObject*) {
  if (!GridsReady() || dtbBudget->RowCount() == 0 || dtbBudget->SelectedRow() < 0) return;
  // The totals row can be selected like the others, and the dialog would be filled from it, so its
  // text or an empty eid ends the action here.
  const std::string eid = Trim(BudgetCell(dtbBudget, dtbBudget->SelectedRow(), "eid"));
  if (eid.empty() || eid == kTotalsRowText) return;
  // ShowDividEdit reports no result, so the grids are reloaded however the dialog was closed.
  ShowDividEdit();
  RefreshAll();
}

void TbfrmQuotaScoper::dtbBudgetDblClick(TObject* Sender) {
  // A double click bypasses the button, so the button's enabled state has to be tested here.
  if (tbtnDivid->Enabled()) tbtnDividClick(Sender);
}

// Takes the year from the host and the figure type from FBType, the rest from the selected row.
// BudgId and SplitMoney are not filled, and an empty grid leaves Budget untouched.
void TbfrmQuotaScoper::FillBudgetFromRow(TNextGrid* Grid, TBudget& Budget) {
  if (Grid->RowCount() == 0) return;
  const int row = Grid->SelectedRow();
  Budget.DataYear = HostContext->Year;
  Budget.Eid = BudgetCell(Grid, row, "eid");
  Budget.Mid = BudgetCell(Grid, row, "mid");
  Budget.Bid = BudgetCell(Grid, row, "bid");
  Budget.Iid = BudgetCell(Grid, row, "iid");
  Budget.BKid = BudgetCell(Grid, row, "bkid");
  Budget.IPid = BudgetCell(Grid, row, "ipid");
  Budget.BudgMoney = BudgetGridManager->GetCellCurrency(Grid, row, "budgmoney");
  Budget.BType = FBType;
  Budget.IsSecret = BudgetCell(Grid, row, "issecret");
}

// The dialog needs both the codes in FBudget and the display texts of SetInfo before ShowModal.
// TOwned releases it on return, so DamageTold must be read before this method ends.
void TbfrmQuotaScoper::ShowDividEdit() {
  TOwned<TbfrmDividEdit> dialog(New<TbfrmDividEdit>(nullptr));
  FillBudgetFromRow(dtbBudget, *dialog->FBudget);
  dialog->FBType = FBType;
  dialog->FBTypeName = cobBType->Text();
  const int row = dtbBudget->SelectedRow();
  const auto cell = [this, row](const char* field) { return BudgetCell(dtbBudget, row, field); };
  dialog->SetInfo(cell("eid") + " " + cell("ename"), cell("mname"), cell("bkname"), cell("ipname"),
                  cell("bid") + " " + cell("bname"), cell("iid") + " " + cell("iname"),
                  IsBureauMode() ? cell("burname") : "");
  dialog->SetCaption(cobBType->Text() + "支付范围划分");
  dialog->ShowModal();
  FDamageTold = dialog->DamageTold();
}

void TbfrmQuotaScoper::tbtnQuashClick(TObject*) {
  if (!AnyTicked(dtbBudget)) {
    Application->MessageBox("请选择撤销的指标!", SConfirmCaption, MB_OK | MB_ICONWARNING);
    return;
  }
  if (Application->MessageBox("确认要将选中的已划分指标撤销吗？", SInfoCaption,
                              MB_YESNO | MB_ICONQUESTION) != IDYES)
    return;
  const TDefTransResult revoke = QuashCheckedDivids();
  // A transaction that could not start also ends in the failure message, with Failure at its
  // default, Other.
  if (revoke.Outcome == TDefTransOutcome::Committed)
    Application->MessageBox("撤销成功", SInfoCaption, MB_OK | MB_ICONINFORMATION);
  else
    Application->MessageBox(WithDbFailureText("撤销失败！", revoke.Failure), SErrorCaption,
                            MB_OK | MB_ICONWARNING);
  // Each run sets the flag anew: true after a Corrupt failure, which the message has just told,
  // and false after a commit, where Failure stays Other. It has to be set before the reload.
  FDamageTold = revoke.Failure == TDbFailure::Corrupt;
  RefreshAll();
}

// All ticked quotas share one transaction: if the third of five fails, returning false also undoes
// the first two.
TDefTransResult TbfrmQuotaScoper::QuashCheckedDivids() {
  return RunDefTransaction([this] {
    for (int row = 0; row < BudgetDataRows(*dtbBudget); ++row) {
      if (!IsTicked(dtbBudget, row)) continue;
      if (!ExecDefSQL(QuashDividsSql(HostContext->Year, FBType, QuotaKeyOfRow(dtbBudget, row))))
        return false;
    }
    return true;
  });
}

void TbfrmQuotaScoper::tbtnDelClick(TObject*) {
  if (!GridsReady()) return;
  // With the option off, && skips the question and the deletion starts at once.
  if (IsDeleteConfirmed() &&
      Application->MessageBox("当前划分后的数据将要从数据库中永久删除，是否继续？", SConfirmCaption,
                              MB_OKCANCEL | MB_ICONINFORMATION) != IDOK)
    return;
  const TDefTransResult deletion = DeleteSelectedDivid();
  switch (deletion.Outcome) {
    // Nothing was run, so the grids stay as they are. The other outcomes go on to RefreshAll,
    // which after a refusal replaces the outdated figures.
    case TDefTransOutcome::NotStarted:
      Application->MessageBox("数据库事务已经启动，请稍候重试！", SAbortCaption, MB_OK);
      return;
    case TDefTransOutcome::Refused:
      Application->MessageBox(deletion.Refusal, SErrorCaption, MB_OK | MB_ICONWARNING);
      break;
    case TDefTransOutcome::Failed:
      Application->MessageBox(WithDbFailureText(kDeleteFailed, deletion.Failure), SErrorCaption,
                              MB_OK | MB_ICONWARNING);
      FDamageTold = deletion.Failure == TDbFailure::Corrupt;
      break;
    case TDefTransOutcome::Committed:
      break;
  }
  RefreshAll();
}

// Checks the shown amounts, finds the quota, lowers its divided amount and deletes the division,
// all in one transaction, so the total and its divisions cannot drift apart through a half-done
// deletion.
TDefTransResult TbfrmQuotaScoper::DeleteSelectedDivid() {
  return RunDefTransaction([this] {
    const int dividRow = dtbDivid->SelectedRow();
    TOwned<TBudgetDivid> divid(New<TBudgetDivid>(nullptr));
    divid->DataYear = HostContext->Year;
    divid->BudgId = DividGridManager->GetCellText(dtbDivid, dividRow, "budgid");
    const Currency dividMoney = DividGridManager->GetCellCurrency(dtbDivid, dividRow, "budgmoney");
    const Currency splitMoney =
        BudgetGridManager->GetCellCurrency(dtbBudget, dtbBudget->SelectedRow(), "splitmoney");
    if (!DividAsShown(HostContext->Year, FBType, QuotaKeyOfRow(dtbBudget, dtbBudget->SelectedRow()),
                      divid->BudgId, dividMoney, splitMoney))
      throw EWritesRefused(SChangedByOtherUser);
    TOwned<TBudget> quota(New<TBudget>(nullptr));
    quota->DataYear = HostContext->Year;
    std::string quotaId;
    // This lookup goes through the division itself, so it must precede DeleteDivid.
    if (!FindQuotaIdOfDivid(HostContext->Year, divid->BudgId, quotaId)) return false;
    TOwned<TBudgetManage> quotaWriter(New<TBudgetManage>(nullptr));
    TOwned<TBudgetDividManage> dividWriter(New<TBudgetDividManage>(nullptr));
    // With 50 divided and a division of 20, the quota gets 300000 元; deleting the last division
    // leaves 0 and clears splitType. A failed update skips the deletion, and false from either one
    // rolls back both.
    return quotaWriter->UpdateBudget(*quota, SplitMoneySet(splitMoney - dividMoney),
                                     QuotaOfFigureType(quotaId, FBType)) &&
           dividWriter->DeleteDivid(*divid, "");
  });
}
