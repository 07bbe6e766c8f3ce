/*
 * Fills the division dialog and keeps its amounts in balance while the user edits them; the checks
 * and writes of a save build on the state left here. Creation makes the quota object, the caller
 * then fills it and the texts, and showing the form loads the stored divisions or proposes one.
 * After that, leaving an amount box normally moves the rest of the total to another row, reports a
 * bad amount and refreshes the remainder. For each row a save compares the current box with the
 * existing one and takes the division's id from the label's hint.
 */
#include "quota/bwnDividEdit.h"

#include <cstdint>

#include "controls/gunLookupList.h"
#include "controls/gunNextKeyValue.h"
#include "data/untDataBaseDef.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Buttons.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Published.h"
#include "quota/gunBudgetDivid.h"
#include "quota/gunSysOptions.h"
#include "resources/MessageCaptions.h"
#include "shell/untPlugInEntry.h"

QS_IMPLEMENT_COMPONENT(TbfrmDividEdit, TfrmBsDialog, TbfrmDividEdit::RegisterPublished(c))

namespace {
// Fund nature "21" is divided to allocated payment only; "11" and "21" may
// be divided to allocated payment at all.
constexpr char kMidAllocatedOnly[] = "21";
constexpr char kMidAllocatable[] = "11";
// Allocated payment is offered for units of at most this many characters.
constexpr size_t kMaxAllocatedEidLength = 6;

// Counts UTF-8 code points by skipping continuation bytes (binary 10xxxxxx): "a万" has four bytes
// and gives 2. A plain size() would count a Chinese character as three and hide the allocated row
// for short unit codes.
size_t CharacterCount(const std::string& text) {
  size_t count = 0;
  for (const unsigned char byte : text)
    if ((byte & 0xC0) != 0x80) ++count;
  return count;
}
}  // namespace

// Member pointers let one static table serve every dialog instance; loading, checking and writing
// all walk it. A row's boxes, label and Pid must belong together, or an amount is stored under
// another method's id.
const std::array<TbfrmDividEdit::TPaymentRow, 3> TbfrmDividEdit::kPaymentRows = {{
    {kPidAuthorised, &TbfrmDividEdit::pbnCurAccMoney, &TbfrmDividEdit::pbnAccMoney,
     &TbfrmDividEdit::lblAcc, 3},
    {kPidDirect, &TbfrmDividEdit::pbnCurDirMoney, &TbfrmDividEdit::pbnDirMoney,
     &TbfrmDividEdit::lblDir, 0},
    {kPidAllocated, &TbfrmDividEdit::pbnCurPleaMoney, &TbfrmDividEdit::pbnPleaMoney,
     &TbfrmDividEdit::lblPlea, 3},
}};

// The form resource binds components and handlers by the names registered here, so a renamed or
// added one has to be changed in the header, here and in the resource together.
void TbfrmDividEdit::RegisterPublished(TClass* c) {
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, edtBudg);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, edtDept);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, edtBid);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, edtIid);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, cbUnit);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, lblBurId);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, cbBurId);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, pbnBudgetMoney);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, pbnSpareMoney);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, pnlAcc);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, pbnAccMoney);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, lblAcc);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, pbnCurAccMoney);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, pnlDir);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, pbnDirMoney);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, lblDir);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, pbnCurDirMoney);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, pnlPlea);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, pbnPleaMoney);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, lblPlea);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, pbnCurPleaMoney);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, btnCancel);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, btnOk);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, labBudg);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, lblDept);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, Label1);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, Label3);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, Label9);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, Label2);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, lblSpare);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, Label5);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, Label6);
  QS_PUBLISH_FIELD(c, TbfrmDividEdit, Label4);
  QS_PUBLISH_METHOD(c, TbfrmDividEdit, FormCreate);
  QS_PUBLISH_METHOD(c, TbfrmDividEdit, FormShow);
  QS_PUBLISH_METHOD(c, TbfrmDividEdit, pbnCurAccMoneyExit);
  QS_PUBLISH_METHOD(c, TbfrmDividEdit, pbnCurDirMoneyExit);
  QS_PUBLISH_METHOD(c, TbfrmDividEdit, pbnCurPleaMoneyExit);
  QS_PUBLISH_METHOD(c, TbfrmDividEdit, btnOkClick);
  QS_PUBLISH_METHOD(c, TbfrmDividEdit, btnCancelClick);
  QS_PUBLISH_METHOD(c, TbfrmDividEdit, cbBurIdChange);
  QS_PUBLISH_METHOD(c, TbfrmDividEdit, ControlEnter);
}

void TbfrmDividEdit::FormCreate(TObject* Sender) {
  TfrmBsDialog::FormCreate(Sender);
  // Made without an owner, so FBudget alone frees it. It has to exist once creation is done,
  // because the caller fills it and FormShow reads it without a null check.
  FBudget.reset(New<TBudget>(nullptr));
  if (IsBureauMode()) {
    lblBurId->Show();
    cbBurId->Show();
    FillBureauxCombo(cbBurId, TAllEntry::Without, "");
    // Until SetInfo preselects the quota's bureau the box shows none, as
    // FBurId holds none: what the user sees is what a save writes.
    cbBurId->SetItemIndex(-1);
  }
}

void TbfrmDividEdit::SetInfo(const std::string& Dept, const std::string& MName,
                             const std::string& BKName, const std::string& IPName,
                             const std::string& BText, const std::string& IText,
                             const std::string& BurName) {
  edtDept->SetText(Dept);
  edtBudg->SetText(MName + " " + BKName + " " + IPName);
  edtBid->SetText(BText);
  edtIid->SetText(IText);
  // An empty bureau name leaves FBurId and the box as FormCreate left them. The combo is filled
  // there, so SetInfo comes after creation.
  if (IsBureauMode() && !BurName.empty()) {
    cbBurId->SetText(BurName);
    GetBurIdByName(cbBurId->Text(), FBurId);
  }
}

void TbfrmDividEdit::FormShow(TObject* Sender) {
  TfrmBase::FormShow(Sender);
  pbnBudgetMoney->SetAsCurrency(FBudget->BudgMoney);
  // A provisional remainder that must be set before LoadDivids, since ProposeWholeRemainder takes
  // its proposal from this box. With a total of 100 and nothing split, 100 is proposed.
  pbnSpareMoney->SetAsCurrency(FBudget->BudgMoney - FBudget->SplitMoney);
  const bool allocatableNature =
      FBudget->Mid == kMidAllocatable || FBudget->Mid == kMidAllocatedOnly;
  // All three conditions must hold; a unit code of six characters passes, one of seven does not.
  // pbnCurDirMoneyExit later reads this visibility to choose the row that takes the rest.
  pnlPlea->SetVisible(IsPleaAllowed(HostContext->UnitInfo) &&
                      CharacterCount(FBudget->Eid) <= kMaxAllocatedEidLength && allocatableNature);
  if (FBudget->Mid == kMidAllocatedOnly) {
    pbnCurAccMoney->SetEnabled(false);
    pbnCurDirMoney->SetEnabled(false);
  }
  LoadDivids();
  // Replaces the provisional remainder with the total less the current amounts, whichever way
  // LoadDivids filled them.
  ShowSpareMoney();
  if (IsBureauFromUser()) cbBurId->SetEnabled(false);
}

void TbfrmDividEdit::LoadDivids() {
  // FStoredDivids is kept after loading: SaveDivids reads the divisions again inside its
  // transaction and refuses to write when they differ from this copy.
  FDividsLoaded = ReadStoredDivids(HostContext->Year, FBType, *FBudget, FStoredDivids);
  if (!FDividsLoaded) {
    // Without the stored divisions a save would add second divisions beside
    // them: the user is told, and the dialog saves nothing.
    RefuseSaving("读取已划分指标失败，不能保存划分！");
    return;
  }
  if (FStoredDivids.Empty) {
    ProposeWholeRemainder();
    return;
  }
  for (const TPaymentRow& row : kPaymentRows) {
    const TStoredDivid& stored = FStoredDivids.Of(row.Pid);
    // Without an id the row keeps no reference to a stored division, so a positive amount entered
    // there is inserted as a new one.
    if (stored.Id.empty()) continue;
    TPBNumEdit* current = this->*row.Current;
    // The existing amount is copied from this box rather than converted a second time, so an
    // untouched row compares equal in WriteDivids and is not written.
    current->SetAsCurrency(FromStoredUnit(stored.Amount));
    (this->*row.Existing)->SetAsCurrency(current->AsCurrency());
    (this->*row.StoredId)->SetHint(stored.Id);
  }
  // A division without id, of no known method, or a second one of a method
  // would be left beside what a save writes: the quota is shown, never
  // written over.
  if (!FStoredDivids.Matched) {
    // SaveDivids tests this flag itself, so nothing is written even if it is reached other than
    // through the disabled button. The rows stay filled for the user to see.
    FDividsLoaded = false;
    RefuseSaving("该指标的已划分数据不能与支付方式一一对应，不能保存划分！");
  }
}

void TbfrmDividEdit::RefuseSaving(const char* reason) {
  Warn(reason);
  btnOk->SetEnabled(false);
}

// Picks one method: allocated for nature "21", otherwise direct when the quota has an Iid,
// otherwise authorised. The existing amount is set to zero so that WriteDivids sees a positive
// proposal as a change and inserts it.
void TbfrmDividEdit::ProposeWholeRemainder() {
  const Currency proposal = FromStoredUnit(pbnSpareMoney->AsCurrency());
  if (FBudget->Mid == kMidAllocatedOnly) {
    pbnCurPleaMoney->SetAsCurrency(proposal);
    pbnPleaMoney->SetAsCurrency(Currency());
  } else if (!FBudget->Iid.empty()) {
    pbnCurDirMoney->SetAsCurrency(proposal);
    pbnDirMoney->SetAsCurrency(Currency());
  } else {
    pbnCurAccMoney->SetAsCurrency(proposal);
    pbnAccMoney->SetAsCurrency(Currency());
  }
  pbnSpareMoney->SetAsCurrency(Currency());
}

// The item's position in the combo is itself the unit code passed to ConvertMoneyUnit, so
// reordering the items would change every conversion.
int TbfrmDividEdit::DisplayUnit() const { return cbUnit->ItemIndex(); }

// Shown in the stored unit (万元), an amount is taken exactly as it is.
Currency TbfrmDividEdit::FromStoredUnit(Currency amount) const {
  if (DisplayUnit() == muTenThousandYuan) return amount;
  return CurrFromDouble(ConvertMoneyUnit(muTenThousandYuan, DisplayUnit(), amount.ToDouble()));
}

// 15000 元 becomes 1.5 万元. One 元 is 0.0001 万元, the smallest step of Currency, so fractions of a 元
// cannot be kept.
Currency TbfrmDividEdit::ToStoredUnit(Currency amount) const {
  if (DisplayUnit() == muTenThousandYuan) return amount;
  return CurrFromDouble(ConvertMoneyUnit(DisplayUnit(), muTenThousandYuan, amount.ToDouble()));
}

double TbfrmDividEdit::GetSpareMoney() const {
  // Money subtraction is exact, so its count of 1/10000 is the rounded
  // product of the remainder and 10000.
  const Currency spare = pbnBudgetMoney->AsCurrency() - pbnCurAccMoney->AsCurrency() -
                         pbnCurDirMoney->AsCurrency() - pbnCurPleaMoney->AsCurrency();
  // A remainder of 10 gives 100000, and a negative result means more was divided than the total. A
  // double holds whole numbers exactly up to 2^53, far above usual amounts.
  return static_cast<double>(spare.Raw());
}

void TbfrmDividEdit::ShowSpareMoney() {
  // CheckInput tests the remainder box, not a fresh calculation, so the exit handlers end with
  // this call, after any correction they make.
  pbnSpareMoney->SetAsCurrency(Currency::FromRaw(static_cast<int64_t>(GetSpareMoney())));
}

void TbfrmDividEdit::Warn(const std::string& text) const {
  Application->MessageBox(text, SErrorCaption, MB_OK | MB_ICONWARNING);
}

bool TbfrmDividEdit::ReportNegative(const TPBNumEdit& left) {
  // Cleared first, so that a report about another box is forgotten even when this amount is fine.
  FNegativeReported = nullptr;
  // Zero passes: it means the method gets nothing, and WriteDivids deletes its stored division if
  // it had one.
  if (left.AsCurrency() >= Currency()) return false;
  Warn(SNegativeAmount);
  FNegativeReported = &left;
  return true;
}

bool TbfrmDividEdit::ReportOverAllocation() const {
  // The amounts are exact money: any excess, down to one 1/10000, is one.
  if (GetSpareMoney() >= 0) return false;
  Application->MessageBox("超出可用指标金额。", SInfoCaption, MB_OK | MB_ICONINFORMATION);
  return true;
}

void TbfrmDividEdit::pbnCurAccMoneyExit(TObject*) {
  const Currency total = pbnBudgetMoney->AsCurrency();
  // Direct payment takes the rest: with a total of 100, authorised 30 and allocated 20 it becomes
  // 50. This happens on every exit, even when the user changed nothing.
  pbnCurDirMoney->SetAsCurrency(total - pbnCurAccMoney->AsCurrency() -
                                pbnCurPleaMoney->AsCurrency());
  if (ReportNegative(*pbnCurAccMoney))
    pbnCurAccMoney->SetAsCurrency(Currency());
  else
    ReportOverAllocation();
  ShowSpareMoney();
}

void TbfrmDividEdit::pbnCurDirMoneyExit(TObject*) {
  const Currency total = pbnBudgetMoney->AsCurrency();
  // The rest goes to an amount the user sees: allocated payment when its
  // row is shown, authorised payment otherwise.
  if (pnlPlea->Visible())
    pbnCurPleaMoney->SetAsCurrency(total - pbnCurAccMoney->AsCurrency() -
                                   pbnCurDirMoney->AsCurrency());
  else
    pbnCurAccMoney->SetAsCurrency(total - pbnCurPleaMoney->AsCurrency() -
                                  pbnCurDirMoney->AsCurrency());
  // Unlike the other two handlers, this one leaves a negative amount in its box, where CheckInput
  // finds it again; FNegativeReported then spares the user a second message.
  if (!ReportNegative(*pbnCurDirMoney)) ReportOverAllocation();
  ShowSpareMoney();
}

void TbfrmDividEdit::pbnCurPleaMoneyExit(TObject*) {
  const Currency total = pbnBudgetMoney->AsCurrency();
  // For nature "21" the authorised box is disabled and not rebalanced, so an excess shows in the
  // remainder: a total of 100 with 120 entered gives -20.
  if (FBudget->Mid != kMidAllocatedOnly)
    pbnCurAccMoney->SetAsCurrency(total - pbnCurDirMoney->AsCurrency() -
                                  pbnCurPleaMoney->AsCurrency());
  // The short circuit shows one message at most. Either fault resets the amount to zero, so in the
  // "21" example with the other rows at zero the remainder returns to 100.
  if (ReportNegative(*pbnCurPleaMoney) || ReportOverAllocation())
    pbnCurPleaMoney->SetAsCurrency(Currency());
  ShowSpareMoney();
}
