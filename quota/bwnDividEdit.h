// TbfrmDividEdit: the modal dialog "支付范围划分" that divides the amount of
// one quota among authorised (20), direct (10) and allocated (31) payment.
//
// The caller creates it, fills FBudget, FBType and FBTypeName, calls SetInfo,
// sets the caption and shows it modal; the dialog reads the quota's stored
// divisions when shown, balances the current amounts as the user leaves
// them, and on 保存 checks them and writes the changes to busibudgetDivid in
// one transaction on "Def". All amounts are exact money in 万元.
#pragma once

#include <array>
#include <string>

#include "platform/rtl/Currency.h"
#include "platform/rtl/Objects.h"
#include "quota/gunBudget.h"
#include "quota/untStoredDivids.h"
#include "shell/wnBsDialog.h"

class TBitBtn;
class TBudgetDivid;
class TComboBox;
class TEdit;
class TLabel;
class TPanel;
class TPBNumEdit;

class TbfrmDividEdit : public TfrmBsDialog {
  QS_CLASS(TbfrmDividEdit, TfrmBsDialog)

 public:
  using TfrmBsDialog::TfrmBsDialog;
  static void RegisterPublished(TClass* c);

  // Published handlers, bound by the form resource.
  // TfrmBsDialog.FormCreate, then the quota object and, in bureau mode, the
  // bureau list.
  void FormCreate(TObject* Sender);
  // Centres the dialog, shows the total, the allocated row where it is
  // allowed, and the stored divisions or the proposal.
  void FormShow(TObject* Sender);
  // Balancing when the user leaves a current amount.
  void pbnCurAccMoneyExit(TObject* Sender);
  void pbnCurDirMoneyExit(TObject* Sender);
  void pbnCurPleaMoneyExit(TObject* Sender);
  // 保存: checks, saves and closes when both succeed.
  void btnOkClick(TObject* Sender);
  // 关闭: closes without writing.
  void btnCancelClick(TObject* Sender);
  // The chosen bureau, when the dialog chooses it (bureau mode, BureauSource 0).
  void cbBurIdChange(TObject* Sender);
  // OnEnter of every control but 保存: the focus has moved on from an
  // amount box, so 保存 reports that box's negative amount again.
  void ControlEnter(TObject* Sender);

  // The descriptive texts of the quota and, in bureau mode, its bureau name.
  void SetInfo(const std::string& Dept, const std::string& MName, const std::string& BKName,
               const std::string& IPName, const std::string& BText, const std::string& IText,
               const std::string& BurName);
  // Reads the quota's stored divisions into the rows, or proposes the whole
  // remainder in one payment method when none is stored. When they cannot
  // be read, or cannot be matched one to one with the payment methods, it
  // says so, and the dialog then refuses to save.
  void LoadDivids();
  // (total - authorised - direct - allocated) x 10000: whole 1/10000 of the
  // display unit.
  double GetSpareMoney() const;
  // True when the amounts may be saved; shows its own messages.
  bool CheckInput();
  // True when the changes were committed. When the stored divisions are no
  // longer those the dialog read, nothing is written: the user is told and
  // the dialog closes, so that the window shows the quota as it is now.
  bool SaveDivids();
  // Whether a save has told the user that the database file is damaged.
  bool DamageTold() const { return FDamageTold; }
  // Copies the quota's key, amount and year into the division row.
  static void CopyBudgetToDivid(const TBudget& Budget, TBudgetDivid& Divid);

  // The quota being divided, owned by the dialog.
  TOwned<TBudget> FBudget;
  // The window's figure-type code and its display text.
  std::string FBType;
  std::string FBTypeName;
  // The bureau id that new and updated divisions carry.
  std::string FBurId;

  // Published components.
  TEdit* edtBudg = nullptr;
  TEdit* edtDept = nullptr;
  TEdit* edtBid = nullptr;
  TEdit* edtIid = nullptr;
  TComboBox* cbUnit = nullptr;
  TLabel* lblBurId = nullptr;
  TComboBox* cbBurId = nullptr;
  TPBNumEdit* pbnBudgetMoney = nullptr;
  TPBNumEdit* pbnSpareMoney = nullptr;
  TPanel* pnlAcc = nullptr;
  TPBNumEdit* pbnAccMoney = nullptr;
  TLabel* lblAcc = nullptr;
  TPBNumEdit* pbnCurAccMoney = nullptr;
  TPanel* pnlDir = nullptr;
  TPBNumEdit* pbnDirMoney = nullptr;
  TLabel* lblDir = nullptr;
  TPBNumEdit* pbnCurDirMoney = nullptr;
  TPanel* pnlPlea = nullptr;
  TPBNumEdit* pbnPleaMoney = nullptr;
  TLabel* lblPlea = nullptr;
  TPBNumEdit* pbnCurPleaMoney = nullptr;
  TBitBtn* btnCancel = nullptr;
  TBitBtn* btnOk = nullptr;
  // The captions beside the boxes.
  TLabel* labBudg = nullptr;
  TLabel* lblDept = nullptr;
  TLabel* Label1 = nullptr;
  TLabel* Label3 = nullptr;
  TLabel* Label9 = nullptr;
  TLabel* Label2 = nullptr;
  TLabel* lblSpare = nullptr;
  TLabel* Label5 = nullptr;
  TLabel* Label6 = nullptr;
  TLabel* Label4 = nullptr;

 private:
  // One payment method's boxes, in the order the save handles them.
  struct TPaymentRow {
    const char* Pid;
    TPBNumEdit* TbfrmDividEdit::*Current;
    TPBNumEdit* TbfrmDividEdit::*Existing;
    // The label whose hint holds the stored division's id.
    TLabel* TbfrmDividEdit::*StoredId;
    int UpdateKind;
  };
  static const std::array<TPaymentRow, 3> kPaymentRows;
  static constexpr char SNegativeAmount[] = "划分金额应大于零，请重新输入！";

  // The display unit chosen in cbUnit (0 元, 1 万元).
  int DisplayUnit() const;
  // A stored amount (万元) in the display unit.
  Currency FromStoredUnit(Currency amount) const;
  // An entered amount (display unit) in 万元, as money.
  Currency ToStoredUnit(Currency amount) const;
  void ProposeWholeRemainder();
  // pbnSpareMoney := GetSpareMoney / 10000.
  void ShowSpareMoney();
  // Steps 2 and 3 of every balancing: the message on a negative amount just
  // left (true when it was negative), else the notice on an over-allocation
  // (true when it came).
  bool ReportNegative(const TPBNumEdit& left);
  bool ReportOverAllocation() const;
  // A message with the error caption, the warning icon and OK.
  void Warn(const std::string& text) const;
  // Tells the user why the quota cannot be saved and disables 保存.
  void RefuseSaving(const char* reason);
  void FillDivid(TBudgetDivid& Divid) const;
  // Whether the quota's amount stored now is the total the dialog divides;
  // raises when it cannot be read.
  bool QuotaAmountAsRead() const;
  // Writes the change of every payment method; false when a delete did not
  // run. Failed inserts and updates raise.
  bool WriteDivids(TBudgetDivid& Divid) const;

  // The stored divisions as the dialog read them, and whether they were
  // read and matched; otherwise nothing is saved.
  TStoredDivids FStoredDivids;
  bool FDividsLoaded = false;
  bool FDamageTold = false;
  // The amount box whose negative amount leaving it has just reported, while
  // the focus went from it straight to 保存: a press of 保存 moves the focus
  // there first, and its check does not report the same amount twice.
  const TPBNumEdit* FNegativeReported = nullptr;
};
