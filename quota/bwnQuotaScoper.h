// TbfrmQuotaScoper: the working window "指标支付范围划分".
//
// The unit tree on the left chooses a budget unit; the quota grid dtbBudget
// lists the year's quotas of that unit and the units below it, narrowed by
// the filters above the tree and the 未划分/已划分 choice; the division grid
// dtbDivid lists the divisions of the quota selected there. Every change of
// a filter, of the tree's selection or of the view, and every action, ends
// in RefreshAll: titles, both grids and the enabled state of the actions.
//
// The divide, revoke and delete actions live in bwnQuotaScoperDivide.cpp,
// the batch division in bwnQuotaScoperBatch.cpp.
#pragma once

#include <optional>
#include <string>

#include "platform/rtl/Currency.h"
#include "platform/rtl/Objects.h"
#include "quota/untDefTransaction.h"
#include "shell/wnBsCld.h"

class TBudget;
class TBudgetDivid;
class TBudgetDividManage;
class TCheckBox;
class TComboBox;
class TDynamicTree;
class TImageList;
class TLabel;
class TNextGrid;
class TNextGridManager;
class TPanel;
class TPBNumEdit;
class TPopupMenu;
class TRadioButton;
class TSplitter;
class TToolBar;
class TToolButton;
class TTreeNode;
class TTreeView;

// How a batch division ended.
enum class TBatchOutcome {
  NotStarted,     // "Def" was in a transaction already: nothing written, no message
  Divided,        // committed, with at least one quota divided
  NothingChosen,  // no quota qualified
  Failed,         // rolled back
};

// The managers of the window's two grids, from its show to its close.
extern TNextGridManager* BudgetGridManager;
extern TNextGridManager* DividGridManager;

class TbfrmQuotaScoper : public TfrmBsCld {
  QS_CLASS(TbfrmQuotaScoper, TfrmBsCld)

 public:
  using TfrmBsCld::TfrmBsCld;
  static void RegisterPublished(TClass* c);

  // Published handlers, bound by the form resource.
  // Base show handler, grid managers and columns, filter lists, unit tree
  // (whose first selection runs the first refresh).
  void FormShow(TObject* Sender);
  // The window frees itself; the grid managers go now.
  void FormClose(TObject* Sender, TCloseAction& Action);
  void trvListChange(TObject* Sender, TTreeNode* Node);
  // The selected quota's divisions, then the actions.
  void dtbBudgetSelectCell(TObject* Sender, int ACol, int ARow);
  // Revoke follows whether a division row (not the totals row) is selected.
  void dtbDividSelectCell(TObject* Sender, int ACol, int ARow);

  // Filters and batch settings.
  void cobBTypeChange(TObject* Sender);
  void cobMidChange(TObject* Sender);
  void cobbkidChange(TObject* Sender);
  void cobSecretChange(TObject* Sender);
  void pbnMoneyChange(TObject* Sender);
  void rbtDividNoClick(TObject* Sender);
  void rbtDividOkClick(TObject* Sender);
  void cbAutoDividClick(TObject* Sender);
  void RbtnScleClick(TObject* Sender);
  void pbAccPercentExit(TObject* Sender);
  void pbDirPercentExit(TObject* Sender);
  void pmuAllClick(TObject* Sender);
  void pmuClearClick(TObject* Sender);
  void tbtnExitClick(TObject* Sender);
  void mitmExpClick(TObject* Sender);
  void menuFileOutClick(TObject* Sender);

  // Divide, revoke and delete (bwnQuotaScoperDivide.cpp).
  void tbtnDividClick(TObject* Sender);
  void dtbBudgetDblClick(TObject* Sender);
  void tbtnQuashClick(TObject* Sender);
  void tbtnDelClick(TObject* Sender);
  // Batch division (bwnQuotaScoperBatch.cpp).
  void mitmAutoDividClick(TObject* Sender);

  // Published components.
  TToolBar* ToolBar1 = nullptr;
  TToolButton* tbtnDivid = nullptr;
  TToolButton* ToolButton6 = nullptr;
  TToolButton* tbtnDel = nullptr;
  TToolButton* tbtnQuash = nullptr;
  TToolButton* tbtnAutoDivid = nullptr;
  TToolButton* ToolButton4 = nullptr;
  TToolButton* tbtnExit = nullptr;
  TPanel* pnlNo = nullptr;
  TPanel* pnlLeft = nullptr;
  TPanel* Panel6 = nullptr;
  TLabel* Label2 = nullptr;
  TComboBox* cobBType = nullptr;
  TLabel* Label4 = nullptr;
  TComboBox* cobbkid = nullptr;
  TLabel* Label6 = nullptr;
  TComboBox* cobMid = nullptr;
  TLabel* Label9 = nullptr;
  TComboBox* cobIPid = nullptr;
  TLabel* Label10 = nullptr;
  TComboBox* cobSymbol = nullptr;
  TPBNumEdit* pbnMoney = nullptr;
  TLabel* Label13 = nullptr;
  TLabel* Label3 = nullptr;
  TComboBox* cobSecret = nullptr;
  TTreeView* trvList = nullptr;
  TPanel* Panel7 = nullptr;
  TCheckBox* cbAutoDivid = nullptr;
  TPanel* Panel9 = nullptr;
  TRadioButton* tbtnAcc = nullptr;
  TRadioButton* rbtnDir = nullptr;
  TRadioButton* RbtnScle = nullptr;
  TPanel* Panel8 = nullptr;
  TLabel* Label7 = nullptr;
  TPBNumEdit* pbAccPercent = nullptr;
  TLabel* Label11 = nullptr;
  TLabel* Label8 = nullptr;
  TPBNumEdit* pbDirPercent = nullptr;
  TLabel* Label12 = nullptr;
  TSplitter* Splitter1 = nullptr;
  TPanel* pnlRight = nullptr;
  TPanel* pnlBTop = nullptr;
  TPanel* pnlTopMessage = nullptr;
  TPanel* Panel1 = nullptr;
  TPanel* Panel2 = nullptr;
  TLabel* labTitle = nullptr;
  TRadioButton* rbtDividNo = nullptr;
  TRadioButton* rbtDividOk = nullptr;
  TPanel* Panel4 = nullptr;
  TLabel* lblEid = nullptr;
  TLabel* lblEName = nullptr;
  TPanel* Panel3 = nullptr;
  TLabel* lblDataYear = nullptr;
  TPanel* Panel5 = nullptr;
  TLabel* Label5 = nullptr;
  TPanel* pnlRightTop = nullptr;
  TNextGrid* dtbBudget = nullptr;
  TSplitter* Splitter2 = nullptr;
  TPanel* pnlBBotton = nullptr;
  TPanel* pnlBottonMessage = nullptr;
  TLabel* Label1 = nullptr;
  TPanel* pnlRightBottom = nullptr;
  TNextGrid* dtbDivid = nullptr;
  TMenuItem* mitmDividOk = nullptr;
  TMenuItem* mitmDividNot = nullptr;
  TMenuItem* N3 = nullptr;
  TMenuItem* mitmExp = nullptr;
  TMenuItem* N1 = nullptr;
  TMenuItem* mitmExit = nullptr;
  TMenuItem* mitmDivid = nullptr;
  TMenuItem* mitmQuash = nullptr;
  TMenuItem* N2 = nullptr;
  TMenuItem* mitmAutoDivid = nullptr;
  TMenuItem* menuDelete = nullptr;
  TMenuItem* menuFileOut = nullptr;
  TImageList* ImageList1 = nullptr;
  TImageList* ImageList2 = nullptr;
  TDynamicTree* dtrvDept = nullptr;
  TPopupMenu* pmenu = nullptr;
  TMenuItem* pmuAll = nullptr;
  TMenuItem* pmuClear = nullptr;

 protected:
  ~TbfrmQuotaScoper() override;

 private:
  void CreateGridManagers();
  void RefreshAll();
  void LoadBudgetGrid();
  void LoadDividGrid(const std::string& Eid, const std::string& Bid, const std::string& Iid,
                     const std::string& BKid, const std::string& IPid, const std::string& Mid,
                     const std::string& IsSecret);
  // LoadDividGrid with the key cells of that row of the quota grid.
  void LoadDividGridForBudgetRow(int Row);
  void UpdateActions();
  void UpdateAutoDividControls();
  void InitDeptTree();
  std::string GetCurrentEid() const;
  std::string GetCurrentEName() const;
  std::string GetMidCode() const;
  // Whether the managers exist: after the show, before the close.
  bool GridsReady() const;
  // Tells the user that the database file is damaged when Failure says so.
  void TellIfDamaged(std::optional<TDbFailure> Failure);
  // Frees the managers this window made, when it made them.
  void FreeGridManagers();

  // Divide, revoke and delete (bwnQuotaScoperDivide.cpp).
  void FillBudgetFromRow(TNextGrid* Grid, TBudget& Budget);
  void ShowDividEdit();
  // Each one transaction on "Def"; the result tells whether it committed
  // and why not.
  TDefTransResult QuashCheckedDivids();
  TDefTransResult DeleteSelectedDivid();
  // Batch division (bwnQuotaScoperBatch.cpp).
  // The outcome of the batch; Msg receives the text that tells it, and
  // stays as it was when the transaction did not start.
  TBatchOutcome AutoDivid(const std::string& Mode, std::string& Msg);
  bool FindDividBudgId(const std::string& Eid, const std::string& BKid, const std::string& Mid,
                       const std::string& IPid, const std::string& Pid, const std::string& Bid,
                       const std::string& Iid, const std::string& IsSecret, std::string& BudgId);
  // The writes of one filled quota row in Mode; False when one did not run.
  bool DivideRemainder(const std::string& Mode, TBudgetDivid& Divid,
                       const TBudgetDividManage& Writer);
  // Grows the quota's division of method Pid by Amount, or inserts one.
  bool WriteAutoDivid(TBudgetDivid& Divid, const TBudgetDividManage& Writer, Currency Amount,
                      const std::string& Pid);

  // The figure-type code: the position of cobBType's entry as decimal text.
  std::string FBType;
  // Whether BudgetGridManager and DividGridManager are this window's.
  bool FOwnsGridManagers = false;
  // An action has just told the user that the database file is damaged, so
  // the refresh after it does not tell it again.
  bool FDamageTold = false;
  // How often the window has told the user that the file is damaged.
  int FDamageTellings = 0;
};

// The unit's initialisation: registers TbfrmQuotaScoper with the plug-in's
// class registry, so that the host can open the window by that name.
void RegisterQuotaScoperForm();
