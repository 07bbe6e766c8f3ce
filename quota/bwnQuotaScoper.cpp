/*
 * Runs a window in which a unit tree and a set of filters choose the quotas of one grid, and the
 * quota selected there chooses the divisions of the other. The first FormShow creates the grid
 * managers, fills the filter lists and then activates the tree, whose first selection leads into
 * RefreshAll. From there data flows one way: filters and unit code into the quota statement, the
 * selected row's key cells into the division statement, and the rows of both grids into the
 * enabled state of the actions. FOwnsGridManagers marks the span in which the two global managers
 * exist; outside it RefreshAll and the grid handlers return at once.
 */
#include "quota/bwnQuotaScoper.h"

#include <utility>

#include "controls/gunGridLayoutFile.h"
#include "controls/gunLookupList.h"
#include "controls/gunNextGridManager.h"
#include "controls/untDynamicTree.h"
#include "data/untDataBaseDef.h"
#include "data/untDataBaseError.h"
#include "platform/grid/NxGrid.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Published.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/TreeView.h"
#include "quota/gunSysOptions.h"
#include "quota/untQuotaScoperColumns.h"
#include "quota/untQuotaScoperLookups.h"
#include "quota/untQuotaScoperSql.h"
#include "resources/DatabaseMessages.h"
#include "resources/MessageCaptions.h"
#include "shell/untClassRegist.h"
#include "shell/untPlugInEntry.h"

// Both managers are null except between CreateGridManagers and FreeGridManagers. The batch
// division reads its cells through BudgetGridManager too, so a change of their lifetime reaches
// beyond the methods here.
TNextGridManager* BudgetGridManager = nullptr;
TNextGridManager* DividGridManager = nullptr;

QS_IMPLEMENT_COMPONENT(TbfrmQuotaScoper, TfrmBsCld, TbfrmQuotaScoper::RegisterPublished(c))

namespace {
// Unit codes are built of three-character segments, one per level.
constexpr size_t kSegmentLength = 3;
// Items of the host's unit list.
constexpr int kUnitCodeItem = 0;
constexpr int kUnitNameItem = 3;
constexpr char kTreeTitle[] = "预算单位列表";

// The item's text; empty when the host gave no such item.
std::string UnitInfoText(int index) {
  // The context and its unit list may each be null. Either case ends as a null item, and so as
  // empty text.
  THostItem* item =
      HostContext && HostContext->UnitInfo ? HostContext->UnitInfo->GetItem(index) : nullptr;
  return item ? GetParamValueStr(item) : "";
}

// The code of the unit one level up: the code without its last segment.
std::string ParentCode(const std::string& code) {
  // "001002003" gives "001002"; "001" and an empty code give "". The length test also guards the
  // subtraction: for a code shorter than one segment it would wrap around, and substr would return
  // the whole code as its own parent.
  return code.size() > kSegmentLength ? code.substr(0, code.size() - kSegmentLength) : "";
}

int BudgetYear() { return HostContext ? HostContext->Year : 0; }

// Runs a grid load. A layout file that names a field the grid's statement
// lacks is told to the user, and the grid stays empty; the failure goes no
// further, so that the tree's load, which may have asked for the refresh,
// goes on untouched.
template <typename Load>
void ReportingLayoutFile(Load load) {
  // Only the layout failure is caught; any other exception passes through to the caller.
  try {
    load();
  } catch (const TExceptGridLayoutFile& e) {
    Application->MessageBox(e.Message(), SErrorCaption, MB_OK | MB_ICONWARNING);
  }
}

// Whether a row above the grid's last (the totals row) is selected.
bool DataRowSelected(const TNextGrid& grid) {
  // With 4 rows, rows 0 to 2 count as data and row 3 is the totals row. With one row or none the
  // upper bound is 0 or -1, so nothing qualifies.
  return grid.SelectedRow() >= 0 && grid.SelectedRow() < grid.RowCount() - 1;
}
}  // namespace

// The form resource binds components and handlers by these names, so a member that the resource
// refers to needs its entry here, and a rename has to be made in both places.
void TbfrmQuotaScoper::RegisterPublished(TClass* c) {
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, ToolBar1);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, tbtnDivid);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, ToolButton6);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, tbtnDel);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, tbtnQuash);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, tbtnAutoDivid);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, ToolButton4);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, tbtnExit);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pnlNo);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pnlLeft);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Panel6);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label2);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, cobBType);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label4);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, cobbkid);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label6);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, cobMid);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label9);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, cobIPid);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label10);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, cobSymbol);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pbnMoney);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label13);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label3);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, cobSecret);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, trvList);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Panel7);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, cbAutoDivid);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Panel9);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, tbtnAcc);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, rbtnDir);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, RbtnScle);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Panel8);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label7);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pbAccPercent);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label11);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label8);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pbDirPercent);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label12);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Splitter1);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pnlRight);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pnlBTop);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pnlTopMessage);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Panel1);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Panel2);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, labTitle);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, rbtDividNo);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, rbtDividOk);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Panel4);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, lblEid);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, lblEName);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Panel3);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, lblDataYear);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Panel5);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label5);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pnlRightTop);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, dtbBudget);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Splitter2);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pnlBBotton);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pnlBottonMessage);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, Label1);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pnlRightBottom);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, dtbDivid);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, mitmDividOk);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, mitmDividNot);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, N3);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, mitmExp);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, N1);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, mitmExit);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, mitmDivid);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, mitmQuash);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, N2);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, mitmAutoDivid);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, menuDelete);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, menuFileOut);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, ImageList1);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, ImageList2);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, dtrvDept);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pmenu);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pmuAll);
  QS_PUBLISH_FIELD(c, TbfrmQuotaScoper, pmuClear);

  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, FormShow);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, FormClose);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, trvListChange);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, dtbBudgetSelectCell);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, dtbDividSelectCell);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, cobBTypeChange);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, cobMidChange);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, cobbkidChange);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, cobSecretChange);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, pbnMoneyChange);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, rbtDividNoClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, rbtDividOkClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, cbAutoDividClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, RbtnScleClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, pbAccPercentExit);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, pbDirPercentExit);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, pmuAllClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, pmuClearClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, tbtnExitClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, mitmExpClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, menuFileOutClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, tbtnDividClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, dtbBudgetDblClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, tbtnQuashClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, tbtnDelClick);
  QS_PUBLISH_METHOD(c, TbfrmQuotaScoper, mitmAutoDividClick);
}

// Covers a window destroyed without FormClose. After a normal close the ownership flag is already
// false and the call does nothing.
TbfrmQuotaScoper::~TbfrmQuotaScoper() { FreeGridManagers(); }

void TbfrmQuotaScoper::FormShow(TObject* Sender) {
  TfrmBase::FormShow(Sender);
  // The window is set up at its first show; showing it again keeps its
  // filters, tree and grids as they were.
  if (FOwnsGridManagers) return;
  // The managers come first because RefreshAll returns early until GridsReady holds, and the
  // refresh set off by the tree below would then load nothing.
  CreateGridManagers();
  FillBTypeCombo(cobBType, TAllEntry::Without, TTempBType::Without);
  // The entry at position 0 gives "0". Both grid statements filter by this code, so it has to be
  // set before the tree starts the first refresh.
  FBType = IntToStr(cobBType->ItemIndex());
  // The budget kind list has no entry for all kinds, unlike the two lists filled after it.
  FillBudgetKindCombo(cobbkid, TAllEntry::Without, kBudgetKindSource21, "");
  FillMoneyKindCombo(cobMid, TAllEntry::With, kMoneyKindFilter, TCodeOrder::Ascending, "");
  FillIncomePayCombo(cobIPid, TAllEntry::With, kIncomePayAll, "", TCodeOrder::Ascending);
  // Stays last: activating the tree selects a node, and trvListChange then runs a full refresh
  // that reads every list filled above.
  InitDeptTree();
}

void TbfrmQuotaScoper::FormClose(TObject* Sender, TCloseAction& Action) {
  TfrmBsCld::FormClose(Sender, Action);
  // From here on GridsReady is false, so a grid or tree event that still arrives during the
  // teardown does nothing.
  FreeGridManagers();
}

void TbfrmQuotaScoper::trvListChange(TObject*, TTreeNode*) { RefreshAll(); }

void TbfrmQuotaScoper::dtbBudgetSelectCell(TObject*, int, int) {
  if (!GridsReady()) return;
  // Clears what earlier statements left, so that the failure read after the load belongs to this
  // load alone.
  ClearLastDefFailure();
  // The row comes from the grid's own selection, not from the handler's arguments, as in
  // RefreshAll.
  ReportingLayoutFile([&] { LoadDividGridForBudgetRow(dtbBudget->SelectedRow()); });
  TellIfDamaged(LastDefFailure());
  UpdateActions();
}

// Narrows what UpdateActions sets: that enables revoke as soon as the grid has rows, while a
// selection here keeps it enabled only on a data row. The delete button is left as it was.
void TbfrmQuotaScoper::dtbDividSelectCell(TObject*, int, int) {
  if (!GridsReady()) return;
  const bool divisionSelected = DataRowSelected(*dtbDivid);
  tbtnQuash->SetEnabled(divisionSelected);
  mitmQuash->SetEnabled(divisionSelected);
}

void TbfrmQuotaScoper::CreateGridManagers() {
  // Owned from the first one on, so that a failure leaves nothing behind.
  FOwnsGridManagers = true;
  BudgetGridManager = New<TNextGridManager>(this, NewBudgetFieldTypes(), "dtbBudget");
  DividGridManager = New<TNextGridManager>(this, NewDividFieldTypes(), "dtbDivid");
  // The columns have to stand before the first LoadGrid, which the tree's first selection sets
  // off.
  BudgetGridManager->BuildColumns(dtbBudget, 0, 0);
  DividGridManager->BuildColumns(dtbDivid, 0, 0);
}

void TbfrmQuotaScoper::FreeGridManagers() {
  // The managers are globals, so a window that did not make them must not free them. The flag is
  // cleared before the first Free, so GridsReady already fails while they go and a second call
  // returns here.
  if (!FOwnsGridManagers) return;
  FOwnsGridManagers = false;
  TObject::Free(BudgetGridManager);
  BudgetGridManager = nullptr;
  TObject::Free(DividGridManager);
  DividGridManager = nullptr;
}

bool TbfrmQuotaScoper::GridsReady() const {
  // The destroying state is tested as well because grid events can still arrive while the window's
  // components are being taken down.
  return FOwnsGridManagers && !HasState(csDestroying) && dtbBudget && dtbDivid;
}

// A statement that met a damaged file left its list empty or short; the
// user must not take it for a unit or year without rows.
void TbfrmQuotaScoper::TellIfDamaged(std::optional<TDbFailure> Failure) {
  // An empty optional differs from Corrupt too, so both no failure and any other kind of failure
  // return here without a message.
  if (Failure != TDbFailure::Corrupt) return;
  // InitDeptTree compares this count before and after activating the tree: if it went from 0 to 1,
  // the nested refresh has told the damage and the tree stays silent.
  ++FDamageTellings;
  Application->MessageBox(SDbCorrupt, SErrorCaption, MB_OK | MB_ICONWARNING);
}

// The order matters: the quota grid is loaded before the division grid, which takes its key from
// the quota grid's selected row. FDamageTold is reset as it is read, so one action's message
// silences one refresh and no more.
void TbfrmQuotaScoper::RefreshAll() {
  if (!GridsReady()) return;
  ClearLastDefFailure();
  // The entry's text serves the captions only; the statements filter by FBType, the entry's
  // position.
  const std::string figureType = cobBType->Text();
  labTitle->SetCaption("中央预算单位待划分" + figureType);
  Label1->SetCaption("已划分" + figureType);
  lblDataYear->SetCaption("（" + IntToStr(BudgetYear()) + " 年度）");
  lblEid->SetCaption("单位编码：" + GetCurrentEid());
  lblEName->SetCaption("单位名称：" + GetCurrentEName());
  // Each load has its own wrapper, so a bad layout file for the quota grid does not keep the
  // division grid from being brought in line.
  ReportingLayoutFile([&] { LoadBudgetGrid(); });
  // After a failed quota load the division grid is emptied, not loaded.
  ReportingLayoutFile([&] { LoadDividGridForBudgetRow(dtbBudget->SelectedRow()); });
  // An action that failed on the damaged file has said so already.
  if (!std::exchange(FDamageTold, false)) TellIfDamaged(LastDefFailure());
  // Comes last because it reads the selection and row counts that the two loads have just changed.
  UpdateActions();
}

// Gathers the filters into one structure for the statement. The three code lookups stop at the
// first that fails and leave the later codes unset, which does no harm because NoMatch then rules
// out every row.
void TbfrmQuotaScoper::LoadBudgetGrid() {
  TBudgetQueryFilter filter;
  filter.Year = BudgetYear();
  filter.BType = FBType;
  // A chosen entry whose code cannot be found lists no quota, never all.
  filter.NoMatch = !(GetFilterCode(*cobbkid, GetBKidByName, filter.BKid) &&
                     GetFilterCode(*cobIPid, GetIPidByName, filter.IPid) &&
                     GetFilterCode(*cobMid, GetMidByName, filter.Mid));
  filter.Symbol = cobSymbol->Text();
  filter.Money = pbnMoney->AsCurrency();
  // Unit codes extend their parent's code, so the prefix "001" covers unit "001" and also "001002"
  // below it.
  filter.EidPrefix = GetCurrentEid();
  // One button decides the view: when it is not checked, the divided quotas are listed.
  filter.Undivided = rbtDividNo->Checked();
  filter.BureauMode = IsBureauMode();
  // The totals row asked for here is why DataRowSelected and the batch loop both stop one row
  // short of RowCount.
  BudgetGridManager->LoadGrid(dtbBudget, BudgetGridSql(filter),
                              {.AddTotalRow = true, .AddRowNumber = true});
}

void TbfrmQuotaScoper::LoadDividGrid(const std::string& Eid, const std::string& Bid,
                                     const std::string& Iid, const std::string& BKid,
                                     const std::string& IPid, const std::string& Mid,
                                     const std::string& IsSecret) {
  // All seven parts are strings, so two swapped ones would still compile and quietly select the
  // wrong divisions. The order has to match the parameters, the call in LoadDividGridForBudgetRow
  // and the key's own fields.
  const TQuotaKey key{Eid, Bid, Iid, BKid, IPid, Mid, IsSecret};
  DividGridManager->LoadGrid(dtbDivid, DividGridSql(BudgetYear(), FBType, key),
                             {.AddTotalRow = true, .AddRowNumber = true});
}

void TbfrmQuotaScoper::LoadDividGridForBudgetRow(int Row) {
  // Catches a missing selection, which is negative, and a row beyond a quota grid that has become
  // shorter or empty. Clearing the rows keeps the divisions of an earlier quota from staying on
  // view.
  if (Row < 0 || Row >= dtbBudget->RowCount()) {
    dtbDivid->ClearRows();
    return;
  }
  // Cells are read by field name, so the order of the grid's columns does not matter.
  auto cell = [&](const char* field) {
    return BudgetGridManager->GetCellText(dtbBudget, Row, field);
  };
  LoadDividGrid(cell("eid"), cell("bid"), cell("iid"), cell("bkid"), cell("ipid"), cell("mid"),
                cell("issecret"));
}

void TbfrmQuotaScoper::UpdateActions() {
  if (DataRowSelected(*dtbBudget)) {
    tbtnDivid->SetEnabled(true);
    mitmDivid->SetEnabled(true);
    // Batch division is offered only in the undivided view; elsewhere the box is disabled and its
    // tick removed.
    cbAutoDivid->SetEnabled(rbtDividNo->Checked());
    // A change of the tick runs the box's click handler, as the user's does.
    cbAutoDivid->SetChecked(cbAutoDivid->Enabled());
  } else {
    tbtnDivid->SetEnabled(false);
    mitmDivid->SetEnabled(false);
    cbAutoDivid->SetEnabled(false);
    cbAutoDivid->SetChecked(false);
  }
  // Called directly because the click handler runs only when the tick changes; an unchanged tick
  // would otherwise leave the batch controls unrefreshed.
  UpdateAutoDividControls();
  const bool hasDivisions = dtbDivid->RowCount() > 0;
  tbtnQuash->SetEnabled(hasDivisions);
  mitmQuash->SetEnabled(hasDivisions);
  tbtnDel->SetEnabled(hasDivisions);
}

// The tick alone decides, with no test of the rows, because UpdateActions removes it whenever no
// data row is selected or the divided view is shown.
void TbfrmQuotaScoper::UpdateAutoDividControls() {
  const bool batchAllowed = cbAutoDivid->Checked();
  Panel9->SetEnabled(batchAllowed);
  tbtnAutoDivid->SetEnabled(batchAllowed);
  mitmAutoDivid->SetEnabled(batchAllowed);
}

void TbfrmQuotaScoper::InitDeptTree() {
  // For the unit "001002003" the prefix is "001002" and the top node's id value further down is
  // "001". A unit at the first level gives an empty text for both.
  const std::string prefix = ParentCode(UnitInfoText(kUnitCodeItem));
  TAdoConn* connection = GetDefConnection();
  dtrvDept->SetAdoConn(connection);
  // The list is owned here and lives until the method ends, so it is still there while SetActive
  // runs the tree's query.
  TOwned<TStringList> source(New<TStringList>());
  source->Add(DeptTreeSql(*connection, prefix));
  dtrvDept->SetSqlTable(source.get());
  dtrvDept->SetFieldId("eid");
  dtrvDept->SetFieldPid("peid");
  dtrvDept->SetFieldIsLeaf("leafflag");
  dtrvDept->SetFieldCaption("ename");
  dtrvDept->SetFieldText("tname");
  dtrvDept->SetTopVirNodeIdValue(ParentCode(prefix));
  dtrvDept->SetValueIsLeaf("0");
  dtrvDept->SetTopVirNodeTitle(kTreeTitle);
  // The tree keeps the failures of its queries to itself. The refresh that
  // its first selection runs may have told the damage already.
  const int tellings = FDamageTellings;
  // Every setting above has to be in place by now, because this call runs the query, and the
  // selection it makes enters RefreshAll before the call returns.
  dtrvDept->SetActive(true);
  if (FDamageTellings == tellings) TellIfDamaged(DbFailureOfException(dtrvDept->LoadFailure()));
}

// Without a selection, or on a node that carries no TItemInfo, the logged-in unit's own code is
// used. The result becomes the quota statement's unit prefix, so it also sets how wide the list
// is.
std::string TbfrmQuotaScoper::GetCurrentEid() const {
  const std::string unitCode = UnitInfoText(kUnitCodeItem);
  const TTreeNode* node = trvList->Selected();
  if (!node) return unitCode;
  // A node without a parent is the title node, which stands one level above the logged-in unit:
  // for "001002003" it gives "001002", the same prefix that InitDeptTree builds the tree from.
  if (!node->Parent()) return ParentCode(unitCode);
  const TItemInfo* info = ObjectAs<TItemInfo>(node->Data());
  return info ? info->Id : unitCode;
}

std::string TbfrmQuotaScoper::GetCurrentEName() const {
  const TTreeNode* node = trvList->Selected();
  const TItemInfo* info = node ? ObjectAs<TItemInfo>(node->Data()) : nullptr;
  // The first node and a node without TItemInfo show the name from the host's unit list; the other
  // nodes show their own caption.
  if (!info || node == trvList->Items()->GetFirstNode()) return UnitInfoText(kUnitNameItem);
  return info->Caption;
}

std::string TbfrmQuotaScoper::GetMidCode() const {
  std::string mid;
  // The lookup's result is not passed on, unlike in LoadBudgetGrid, where a failed lookup empties
  // the list. A caller sees only the text left in mid, which starts out empty.
  GetMidByName(cobMid->Text(), mid);
  return mid;
}

void RegisterQuotaScoperForm() { RegisterPlugInClass(TbfrmQuotaScoper::StaticClass()); }
