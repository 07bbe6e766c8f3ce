// TbfrmDividEdit: the checks of 保存, the writing of the divisions and the
// bureau choice.
#include "quota/bwnDividEdit.h"

#include "controls/gunLookupList.h"
#include "controls/gunNextKeyValue.h"
#include "data/untDataBaseDef.h"
#include "data/untDataBaseError.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Label.h"
#include "quota/gunBudgetDivid.h"
#include "quota/gunSysOptions.h"
#include "quota/untDefTransaction.h"
#include "quota/untDividRefusals.h"
#include "quota/untStoredAmounts.h"
#include "quota/untStoredDivids.h"
#include "shell/HostVariant.h"
#include "shell/untPlugInEntry.h"

namespace {
// The logged-in unit's class (item 4 of the unit list) read as an integer,
// as the batch division reads it, and written as decimal text; empty when
// the host gives no unit list or no such item.
std::string LoggedInDeptClass() {
  THostItemList* units = HostContext->UnitInfo;
  const THostItem* item = units ? units->GetItem(4) : nullptr;
  if (!item) return {};
  return IntToStr(HostVariantToVariant(item->Value).AsInteger());
}
}  // namespace

void TbfrmDividEdit::btnOkClick(TObject*) {
  try {
    const bool checked = CheckInput();
    // The next press reports a negative amount again.
    FNegativeReported = nullptr;
    if (checked && SaveDivids()) Close();
  } catch (...) {
    // As the message loop of the component library does: the failure is
    // reported and the dialog stays open with the user's amounts.
    Application->HandleException(this);
  }
}

void TbfrmDividEdit::btnCancelClick(TObject*) { Close(); }

void TbfrmDividEdit::cbBurIdChange(TObject*) {
  if (IsBureauChosenInDialog()) GetBurIdByName(cbBurId->Text(), FBurId);
}

void TbfrmDividEdit::ControlEnter(TObject*) { FNegativeReported = nullptr; }

bool TbfrmDividEdit::CheckInput() {
  if (pbnSpareMoney->AsCurrency() < Currency()) {
    Warn("划分金额不能大于剩余金额，请重新输入！");
    if (pbnCurAccMoney->CanFocus()) pbnCurAccMoney->SetFocus();
  }
  const Currency divided =
      pbnCurDirMoney->AsCurrency() + pbnCurAccMoney->AsCurrency() + pbnCurPleaMoney->AsCurrency();
  if (divided != pbnBudgetMoney->AsCurrency()) {
    Warn("请一次划分完相应指标，重新输入！");
    ShowSpareMoney();
    if (pbnCurAccMoney->CanFocus()) pbnCurAccMoney->SetFocus();
    return false;
  }
  for (const TPaymentRow& row : kPaymentRows) {
    const TPBNumEdit* current = this->*row.Current;
    if (current->AsCurrency() >= Currency()) continue;
    // Leaving the box for 保存 has just said so.
    if (current != FNegativeReported) Warn(SNegativeAmount);
    return false;
  }
  return true;
}

void TbfrmDividEdit::CopyBudgetToDivid(const TBudget& Budget, TBudgetDivid& Divid) {
  Divid.DataYear = Budget.DataYear;
  Divid.BudgId = Budget.BudgId;
  Divid.Eid = Budget.Eid;
  Divid.Mid = Budget.Mid;
  Divid.Bid = Budget.Bid;
  Divid.Iid = Budget.Iid;
  Divid.BKid = Budget.BKid;
  Divid.IPid = Budget.IPid;
  Divid.BudgMoney = Budget.BudgMoney;
  Divid.IsSecret = Budget.IsSecret;
}

void TbfrmDividEdit::FillDivid(TBudgetDivid& Divid) const {
  CopyBudgetToDivid(*FBudget, Divid);
  Divid.DataYear = HostContext->Year;
  Divid.UserId = GetFirstParamStr(HostContext->UserInfo);
  Divid.InputDate = GetCurDateStr();
  Divid.Status = "1";
  Divid.BSource = "1";
  Divid.BType = FBType;
  Divid.DeptClass = LoggedInDeptClass();
  Divid.Memoo = "划分" + FBTypeName + "CS";
  Divid.BurId = IsBureauChosenInDialog() ? FBurId : std::string();
}

bool TbfrmDividEdit::WriteDivids(TBudgetDivid& Divid) const {
  TOwned<TBudgetDividManage> writer(New<TBudgetDividManage>(nullptr));
  for (const TPaymentRow& row : kPaymentRows) {
    const Currency current = (this->*row.Current)->AsCurrency();
    const Currency existing = (this->*row.Existing)->AsCurrency();
    if (current == existing) continue;
    // A method with a stored division is updated or deleted through its id;
    // one without gets a new division, so none is stored twice.
    const std::string& storedId = (this->*row.StoredId)->Hint();
    if (current > Currency()) {
      Divid.Pid = row.Pid;
      Divid.BudgMoney = ToStoredUnit(current);
      if (storedId.empty()) {
        GetNewDividBudgId(Divid.BudgId);
        writer->InsertDivid(Divid);
      } else {
        Divid.BudgId = storedId;
        writer->UpdateDivid(Divid, row.UpdateKind);
      }
    } else {
      Divid.BudgId = storedId;
      if (!writer->DeleteDivid(Divid, "")) return false;
    }
  }
  return true;
}

bool TbfrmDividEdit::QuotaAmountAsRead() const {
  const TQuotaKey key{FBudget->Eid,  FBudget->Bid, FBudget->Iid,     FBudget->BKid,
                      FBudget->IPid, FBudget->Mid, FBudget->IsSecret};
  TQuotaAmounts stored;
  return ReadQuotaAmounts(HostContext->Year, FBType, key, stored) &&
         stored.Budg == FBudget->BudgMoney;
}

bool TbfrmDividEdit::SaveDivids() {
  if (!FDividsLoaded) return false;
  TOwned<TBudgetDivid> divid(New<TBudgetDivid>(nullptr));
  bool changed = false;
  const TDefTransResult save = RunDefTransaction([&] {
    FillDivid(*divid);
    // The write transaction holds the write lock, so what it reads now
    // stays as it is until the commit.
    TStoredDivids stored;
    if (!ReadStoredDivids(HostContext->Year, FBType, *FBudget, stored)) return false;
    changed = stored != FStoredDivids || !QuotaAmountAsRead();
    if (changed) throw EWritesRefused(SChangedByOtherUser);
    try {
      return WriteDivids(*divid);
    } catch (const EKeyValueOverflow&) {
      throw EWritesRefused(SDividIdsExhausted);
    }
  });
  switch (save.Outcome) {
    case TDefTransOutcome::Committed:
      return true;
    case TDefTransOutcome::NotStarted:
      break;
    case TDefTransOutcome::Refused:
      Warn(save.Refusal);
      // The dialog shows data that is no longer stored.
      if (changed) Close();
      break;
    case TDefTransOutcome::Failed:
      Warn(WithDbFailureText("指标划分失败！", save.Failure));
      if (save.Failure == TDbFailure::Corrupt) FDamageTold = true;
      break;
  }
  return false;
}
