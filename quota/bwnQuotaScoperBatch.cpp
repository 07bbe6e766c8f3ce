// TbfrmQuotaScoper: the batch division of the ticked quotas. Each ticked
// quota's remaining amount goes wholly to one payment method, or is split
// between authorised and direct payment by the authorised percentage; an
// existing division of the quota and method grows, otherwise a new one is
// inserted. The whole batch is one transaction on "Def".
#include "controls/gunNextGridManager.h"
#include "controls/gunNextKeyValue.h"
#include "data/untDataBaseDef.h"
#include "data/untDataBaseError.h"
#include "platform/grid/NxGrid.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/CheckBoxes.h"
#include "quota/bwnQuotaScoper.h"
#include "quota/gunBudgetDivid.h"
#include "quota/gunProportionalSplit.h"
#include "quota/gunSysOptions.h"
#include "quota/untDefTransaction.h"
#include "quota/untDividRefusals.h"
#include "quota/untQuotaScoperColumns.h"
#include "quota/untSqlCondition.h"
#include "quota/untStoredAmounts.h"
#include "resources/MessageCaptions.h"
#include "shell/CountedText.h"
#include "shell/HostVariant.h"
#include "shell/untPlugInEntry.h"

namespace {
// The mode that splits by percentage; it is never stored as a payment method.
constexpr char kModeProportional[] = "4";
constexpr char kFundNatureNeverBatched[] = "21";
constexpr char kNothingChosen[] = "请选择要划分的数据！";

// A code as the message shows it: a control character (a NUL byte the
// engine refused, a line break) as a blank, so that it cannot cut the text.
std::string ShownCode(std::string code) {
  for (char& c : code)
    if (static_cast<unsigned char>(c) < 0x20) c = ' ';
  return code;
}

// The line naming the quota of row Row that could not be divided by its
// unit, subject and project codes; empty for no row.
std::string QuotaNotDividedText(TNextGrid* Grid, int Row) {
  if (Row < 0) return {};
  const auto code = [&](const char* field) {
    return ShownCode(BudgetGridManager->GetCellText(Grid, Row, field));
  };
  return "\n指标（单位编码 " + code("eid") + "，科目编码 " + code("bid") + "，项目编码 " +
         code("iid") + "）未能划分。";
}

// The name the outcome message gives the mode; other modes have none.
std::string ModeName(const std::string& Mode) {
  if (Mode == kPidAuthorised) return "授权支付";
  if (Mode == kPidDirect) return "直接支付";
  if (Mode == kModeProportional) return "组合设置";
  if (Mode == kPidAllocated) return "实拨支付";
  return {};
}

// Item Index of a host list; EVariantError when the host gives none.
const THostItem* HostItem(THostItemList* List, int Index) {
  const THostItem* item = List ? List->GetItem(Index) : nullptr;
  if (!item) throw EVariantError("The host gave no item " + IntToStr(Index));
  return item;
}

// The logged-in unit's class, item 4 of the unit list, as decimal text.
std::string LoggedInDeptClass() {
  return IntToStr(HostVariantToVariant(HostItem(HostContext->UnitInfo, 4)->Value).AsInteger());
}

// StatusFlag "0" with BureauSource 1, in bureau mode or not: new rows
// await review.
std::string NewDividStatus() {
  const TSysOptions* options = HostContext->SysOptions;
  const bool pending =
      options && options->BureauSource == 1 && ReadCountedText(options->StatusFlag) == "0";
  return pending ? "0" : "1";
}

// The set text that adds Amount to a division's amount. A stored amount
// that is null counts as 0, as the views count it, so the division then
// holds Amount instead of staying null.
std::string AddToAmountSet(Currency Amount) {
  return "budgMoney=" + GetDefConnection()->Nvl("budgMoney", "0") + "+" + CurrToNumeral(Amount);
}

// The where text that selects one division of the writer's year.
std::string DividIdWhere(const std::string& BudgId) { return AndEquals("budgid", BudgId); }

// A data row that the batch divides: ticked, and of a fund nature other
// than "21".
bool IsAutoDividRow(TNextGrid* Grid, int Row) {
  return BudgetGridManager->GetCellText(Grid, Row, "chk") == kTicked &&
         BudgetGridManager->GetCellText(Grid, Row, "mid") != kFundNatureNeverBatched;
}

// Fills the division row from the quota row Row for the batch: the quota's
// key, its remaining amount, and the writer's year, user, unit, date and
// bureau.
void FillAutoDivid(TNextGrid* Grid, int Row, const std::string& BType, TBudgetDivid& Divid) {
  const auto cell = [&](const char* field) {
    return BudgetGridManager->GetCellText(Grid, Row, field);
  };
  Divid.DataYear = HostContext->Year;
  Divid.Eid = cell("eid");
  Divid.BKid = cell("bkid");
  Divid.Mid = cell("mid");
  Divid.IPid = cell("ipid");
  Divid.Bid = cell("bid");
  Divid.Iid = cell("iid");
  Divid.IsSecret = cell("issecret");
  Divid.BudgMoney = BudgetGridManager->GetCellCurrency(Grid, Row, "sparemoney");
  Divid.Pid.clear();
  Divid.BudgId.clear();
  Divid.DeptClass = LoggedInDeptClass();
  if (IsBureauFromUser())
    Divid.BurId = GetParamValueStr(HostItem(HostContext->UserInfo, 7));
  else if (IsBureauMode())
    Divid.BurId = cell("burid");
  else
    Divid.BurId.clear();
  Divid.UserId = GetFirstParamStr(HostContext->UserInfo);
  Divid.InputDate = GetCurDateStr();
  Divid.Status = NewDividStatus();
  Divid.BSource = "1";
  Divid.BType = BType;
  Divid.Memoo = "划分指标CS";
}

// Whether the quota's remaining amount stored now is the one the grid
// showed, which Divid carries: the batch divides what the user saw or
// nothing. Raises when it cannot be read.
bool SpareAsShown(const TBudgetDivid& Divid) {
  const TQuotaKey key{Divid.Eid,  Divid.Bid, Divid.Iid,     Divid.BKid,
                      Divid.IPid, Divid.Mid, Divid.IsSecret};
  TQuotaAmounts stored;
  return ReadQuotaAmounts(Divid.DataYear, Divid.BType, key, stored) &&
         stored.Spare == Divid.BudgMoney;
}
}  // namespace

void TbfrmQuotaScoper::mitmAutoDividClick(TObject*) {
  // The three modes share one panel, so one at most is selected; with none
  // there is no payment method to write and the batch does not run.
  std::string mode;
  if (tbtnAcc->Checked())
    mode = kPidAuthorised;
  else if (rbtnDir->Checked())
    mode = kPidDirect;
  else if (RbtnScle->Checked())
    mode = kModeProportional;
  std::string msg;
  const TBatchOutcome outcome = mode.empty() ? TBatchOutcome::NotStarted : AutoDivid(mode, msg);
  // The captions and icons of the revoke's like outcomes.
  switch (outcome) {
    case TBatchOutcome::Divided:
      Application->MessageBox(msg, SInfoCaption, MB_OK | MB_ICONINFORMATION);
      break;
    case TBatchOutcome::NothingChosen:
      Application->MessageBox(msg, SConfirmCaption, MB_OK | MB_ICONWARNING);
      break;
    case TBatchOutcome::Failed:
      Application->MessageBox(msg, SErrorCaption, MB_OK | MB_ICONWARNING);
      break;
    case TBatchOutcome::NotStarted:
      break;
  }
  RefreshAll();
}

TBatchOutcome TbfrmQuotaScoper::AutoDivid(const std::string& Mode, std::string& Msg) {
  TOwned<TBudgetDivid> divid(New<TBudgetDivid>(nullptr));
  TOwned<TBudgetDividManage> writer(New<TBudgetDividManage>(nullptr));
  const std::string name = ModeName(Mode);
  bool chosen = false;
  // The quota row being divided when the batch failed; -1 when the failure
  // came before the first or after the last (the commit).
  int failedRow = -1;
  const TDefTransResult batch = RunDefTransaction([&] {
    for (int row = 0; row < dtbBudget->RowCount() - 1; ++row) {
      failedRow = row;
      if (!IsAutoDividRow(dtbBudget, row)) continue;
      chosen = true;
      FillAutoDivid(dtbBudget, row, FBType, *divid);
      if (!SpareAsShown(*divid)) throw EWritesRefused(SChangedByOtherUser);
      try {
        if (!DivideRemainder(Mode, *divid, *writer)) return false;
      } catch (const EKeyValueOverflow&) {
        throw EWritesRefused(SDividIdsExhausted);
      }
    }
    failedRow = -1;
    return true;
  });
  switch (batch.Outcome) {
    case TDefTransOutcome::NotStarted:
      return TBatchOutcome::NotStarted;
    case TDefTransOutcome::Refused:
      Msg = batch.Refusal;
      return TBatchOutcome::Failed;
    case TDefTransOutcome::Failed:
      FDamageTold = batch.Failure == TDbFailure::Corrupt;
      Msg = WithDbFailureText(
          "自动批量划分为" + name + "失败！" + QuotaNotDividedText(dtbBudget, failedRow),
          batch.Failure);
      return TBatchOutcome::Failed;
    case TDefTransOutcome::Committed:
      break;
  }
  if (!chosen) {
    Msg = kNothingChosen;
    return TBatchOutcome::NothingChosen;
  }
  Msg = "自动批量划分为" + name + "成功！";
  return TBatchOutcome::Divided;
}

bool TbfrmQuotaScoper::DivideRemainder(const std::string& Mode, TBudgetDivid& Divid,
                                       const TBudgetDividManage& Writer) {
  const Currency spare = Divid.BudgMoney;
  if (Mode != kModeProportional)
    return spare <= Currency() || WriteAutoDivid(Divid, Writer, spare, Mode);
  const TProportionalSplit split = SplitByPercent(spare, pbAccPercent->AsCurrency());
  if (split.Authorised > Currency() &&
      !WriteAutoDivid(Divid, Writer, split.Authorised, kPidAuthorised))
    return false;
  return split.Direct <= Currency() || WriteAutoDivid(Divid, Writer, split.Direct, kPidDirect);
}

bool TbfrmQuotaScoper::WriteAutoDivid(TBudgetDivid& Divid, const TBudgetDividManage& Writer,
                                      Currency Amount, const std::string& Pid) {
  std::string found;
  if (!FindDividBudgId(Divid.Eid, Divid.BKid, Divid.Mid, Divid.IPid, Pid, Divid.Bid, Divid.Iid,
                       Divid.IsSecret, found))
    return false;
  Divid.Pid = Pid;
  Divid.BudgMoney = Amount;
  if (!found.empty()) {
    Divid.BudgId = found;
    return Writer.UpdateDividSet(Divid, AddToAmountSet(Amount), DividIdWhere(found));
  }
  GetNewDividBudgId(Divid.BudgId);
  return Writer.InsertDivid(Divid);
}

bool TbfrmQuotaScoper::FindDividBudgId(const std::string& Eid, const std::string& BKid,
                                       const std::string& Mid, const std::string& IPid,
                                       const std::string& Pid, const std::string& Bid,
                                       const std::string& Iid, const std::string& IsSecret,
                                       std::string& BudgId) {
  const std::string sql =
      "select budgid from busibudgetDivid where datayear=" + IntToStr(HostContext->Year) +
      AndEquals("bkid", BKid) + AndEquals("eid", Eid) + AndEquals("mid", Mid) +
      AndEquals("ipid", IPid) + AndEquals("pid", Pid) + AndEquals("bid", Bid) +
      AndEquals("iid", Iid) + AndEquals("issecret", IsSecret) + AndEquals("BType", FBType);
  IARQueryPtr query;
  if (!OpenDefQuery(sql, query)) return false;
  TARQuery* rows = query->GetQuery();
  if (!rows->IsEmpty()) {
    rows->First();
    BudgId = rows->FieldByName("budgid")->AsString();
  }
  return true;
}
