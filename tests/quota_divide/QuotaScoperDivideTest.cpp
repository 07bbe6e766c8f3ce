// The main window's divide and revoke actions, driven through its tool
// buttons, grids and menu short cuts on a real database.
#include <string>
#include <vector>

#include "controls/gunNextGridManager.h"
#include "data/untDataBaseDef.h"
#include "platform/grid/NxGrid.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Events.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/ToolBar.h"
#include "quota_divide/DivideFixture.h"
#include "support/CaseName.h"
#include "support/TestOtherUser.h"

namespace {

constexpr char kChooseFirst[] = "请选择撤销的指标!";
constexpr char kConfirmRevoke[] = "确认要将选中的已划分指标撤销吗？";
constexpr char kRevoked[] = "撤销成功";
constexpr char kRevokeFailed[] = "撤销失败！";

// Two quotas of unit 001001, listed in this order: 100.00 with a project,
// 50.00 without.
TQuotaRow FirstQuota() { return TQuotaRow{}; }

TQuotaRow SecondQuota() {
  TQuotaRow quota;
  quota.BudgId = "Q2";
  quota.Bid = "2050102";
  quota.Iid = "";
  quota.BudgMoney = "50";
  return quota;
}

class WindowDivideTest : public DivideTest {
 protected:
  TbfrmQuotaScoper& Open() {
    TbfrmQuotaScoper& window = OpenWindow();
    EXPECT_EQ(TakeMessages(), std::vector<std::string>{});
    return window;
  }

  static std::string Cell(TbfrmQuotaScoper& w, int row, const char* field) {
    return BudgetGridManager->GetCellText(w.dtbBudget, row, field);
  }

  static int Column(const char* field) {
    const auto& fields = BudgetGridManager->Fields();
    for (size_t i = 0; i < fields.size(); ++i)
      if (fields[i]->strFieldName == field) return static_cast<int>(i);
    ADD_FAILURE() << "no column " << field;
    return 0;
  }

  // The data row whose cell of that field holds the text, or -1.
  static int RowWith(TbfrmQuotaScoper& w, const char* field, const std::string& text) {
    for (int row = 0; row + 1 < w.dtbBudget->RowCount(); ++row)
      if (Cell(w, row, field) == text) return row;
    return -1;
  }

  static void Tick(TbfrmQuotaScoper& w, int row) {
    w.dtbBudget->UserToggleCheck(Column("chk"), row);
  }

  static void SelectRow(TbfrmQuotaScoper& w, int row) {
    w.dtbBudget->UserSelectCell(Column("eid"), row);
  }

  // The message box of the last call, for its caption and flags.
  const TShownMessageBox& LastBox() const { return host.Backend().MessageBoxes().back(); }
};

TEST_F(WindowDivideTest, DivideOpensTheDialogForTheSelectedQuotaAndRefreshes) {
  StoreQuota(FirstQuota());
  StoreQuota(SecondQuota());
  TbfrmQuotaScoper& w = Open();
  ASSERT_EQ(w.dtbBudget->RowCount(), 3);
  SelectRow(w, 1);
  ExpectDialog([](TbfrmDividEdit& d) {
    EXPECT_EQ(d.Caption(), "控制数支付范围划分");
    EXPECT_EQ(d.edtDept->Text(), "001001 测试单位");
    EXPECT_EQ(d.edtBudg->Text(), "一般预算 年初预算 基本支出");
    EXPECT_EQ(d.edtBid->Text(), "2050102 一般行政管理");
    EXPECT_EQ(d.edtIid->Text(), " ");
    EXPECT_EQ(d.FBudget->DataYear, kYear);
    EXPECT_EQ(d.FBudget->Bid, "2050102");
    EXPECT_EQ(d.FBudget->Iid, "");
    EXPECT_EQ(d.FBudget->BType, "0");
    EXPECT_EQ(d.FBTypeName, "控制数");
    EXPECT_EQ(d.pbnBudgetMoney->Value(), "50.0000");
    // Without a project the proposal is authorised payment.
    EXPECT_EQ(d.pbnCurAccMoney->Value(), "50.0000");
    PressSave(d);
  });
  w.tbtnDivid->UserClick();
  EXPECT_EQ(host.Backend().PendingModalDrivers(), 0);
  EXPECT_EQ(Divids(), std::vector<std::string>{"1|20|500000|0"});
  // The refresh lists only the quota still undivided, and its divisions.
  ASSERT_EQ(w.dtbBudget->RowCount(), 2);
  EXPECT_EQ(Cell(w, 0, "bid"), "2050101");
}

// The quota grid shows the exact amount of the quota and hands it to the
// dialog, which shows and saves it as it is.
TEST_F(WindowDivideTest, AFourDecimalQuotaIsShownAndDividedExactly) {
  TQuotaRow quota;
  quota.BudgMoney = "4471.8041";
  StoreQuota(quota);
  TbfrmQuotaScoper& w = Open();
  ASSERT_EQ(w.dtbBudget->RowCount(), 2);
  EXPECT_EQ(w.dtbBudget->DisplayText(Column("budgmoney"), 0), "4,471.8041");
  ExpectDialog([](TbfrmDividEdit& d) {
    EXPECT_EQ(d.pbnBudgetMoney->Text(), "4,471.8041");
    EXPECT_EQ(d.pbnCurDirMoney->Value(), "4471.8041");
    EXPECT_EQ(d.pbnSpareMoney->Value(), "0.0000");
    PressSave(d);
  });
  w.tbtnDivid->UserClick();
  EXPECT_EQ(Divids(), std::vector<std::string>{"1|10|44718041|0"});
  // Divided exactly, the quota has left the undivided list.
  EXPECT_EQ(w.dtbBudget->RowCount(), 0);
}

TEST_F(WindowDivideTest, BudgetFigureTypeNamesTheDialogAndItsDivisions) {
  TQuotaRow quota;
  quota.BType = "1";
  StoreQuota(quota);
  TbfrmQuotaScoper& w = Open();
  w.cobBType->UserChoose(w.cobBType->Items()->IndexOf("预算数"));
  ASSERT_EQ(w.dtbBudget->RowCount(), 2);
  ExpectDialog([](TbfrmDividEdit& d) {
    EXPECT_EQ(d.Caption(), "预算数支付范围划分");
    PressSave(d);
  });
  w.UserKeyDown('N', TShiftState{ssCtrl});
  EXPECT_EQ(host.Backend().PendingModalDrivers(), 0);
  EXPECT_EQ(Divids(), std::vector<std::string>{"1|10|1000000|1"});
  EXPECT_EQ(DividColumn("1", "Memoo"), "划分预算数CS");
}

TEST_F(WindowDivideTest, InBureauModeTheDialogGetsTheQuotasBureau) {
  host.SetOption(&TSysOptions::BureauFlag, "0");
  TQuotaRow quota;
  quota.BurId = "B2";
  StoreQuota(quota);
  TbfrmQuotaScoper& w = Open();
  ExpectDialog([](TbfrmDividEdit& d) {
    EXPECT_EQ(d.cbBurId->Text(), "国库处");
    EXPECT_EQ(d.FBurId, "B2");
    PressSave(d);
  });
  w.dtbBudget->UserDblClick();
  EXPECT_EQ(DividColumn("1", "BurId"), "B2");
}

TEST_F(WindowDivideTest, ClosingTheDialogStillRefreshes) {
  StoreQuota(FirstQuota());
  StoreQuota(SecondQuota());
  TbfrmQuotaScoper& w = Open();
  SelectRow(w, 1);
  Tick(w, 0);
  ExpectDialog([](TbfrmDividEdit& d) { PressClose(d); });
  w.tbtnDivid->UserClick();
  EXPECT_EQ(host.Backend().PendingModalDrivers(), 0);
  // The reload dropped the tick and selected the first row again.
  EXPECT_NE(Cell(w, 0, "chk"), "True");
  EXPECT_EQ(w.dtbBudget->SelectedRow(), 0);
  EXPECT_TRUE(Divids().empty());
}

TEST_F(WindowDivideTest, DivideDoesNothingOnTheTotalsRow) {
  StoreQuota(FirstQuota());
  TbfrmQuotaScoper& w = Open();
  Tick(w, 0);
  SelectRow(w, 1);
  // No modal driver is scripted: a dialog would raise.
  w.dtbBudget->UserDblClick();
  w.tbtnDivid->UserClick();
  w.UserKeyDown('N', TShiftState{ssCtrl});
  EXPECT_EQ(Cell(w, 0, "chk"), "True");
  EXPECT_EQ(w.dtbBudget->SelectedRow(), 1);
}

TEST_F(WindowDivideTest, DivideDoesNothingWithoutQuotas) {
  TbfrmQuotaScoper& w = Open();
  ASSERT_EQ(w.dtbBudget->RowCount(), 0);
  w.dtbBudget->UserDblClick();
  w.tbtnDivid->UserClick();
  EXPECT_TRUE(TakeMessages().empty());
}

class WindowRevokeTest : public WindowDivideTest {
 protected:
  // Both quotas, each with divisions, and a division of another figure type
  // under the first quota's key.
  void StoreDividedQuotas() {
    StoreQuota(FirstQuota());
    StoreQuota(SecondQuota());
    StoreDivid(FirstQuota(), "1", "20", "20");
    StoreDivid(FirstQuota(), "2", "10", "30");
    StoreDivid(FirstQuota(), "3", "31", "40");
    StoreDivid(SecondQuota(), "4", "20", "10");
    TQuotaRow otherType = FirstQuota();
    otherType.BType = "1";
    StoreDivid(otherType, "5", "10", "5");
  }
};

TEST_F(WindowRevokeTest, RevokeDeletesEveryDivisionOfTheTickedQuotaOnly) {
  StoreDividedQuotas();
  TbfrmQuotaScoper& w = Open();
  Tick(w, 0);
  host.Backend().PushMessageBoxAnswer(IDYES);
  w.tbtnQuash->UserClick();
  EXPECT_EQ(TakeMessages(), (std::vector<std::string>{kConfirmRevoke, kRevoked}));
  EXPECT_EQ(host.Backend().MessageBoxes()[0].Caption, "Ostervale 7.1-提示信息");
  EXPECT_EQ(host.Backend().MessageBoxes()[0].Flags, MB_YESNO | MB_ICONQUESTION);
  EXPECT_EQ(LastBox().Flags, MB_OK | MB_ICONINFORMATION);
  EXPECT_EQ(TakeWrites(), (std::vector<std::string>{"delete 1 20", "delete 2 10", "delete 3 31"}));
  EXPECT_EQ(Divids(), (std::vector<std::string>{"4|20|100000|0", "5|10|50000|1"}));
  // The refreshed division grid of the first quota is empty.
  EXPECT_EQ(w.dtbDivid->RowCount(), 0);
  EXPECT_FALSE(InDefTrans());
}

TEST_F(WindowRevokeTest, TickedQuotaWithoutDivisionsIsRevokedToo) {
  StoreQuota(FirstQuota());
  StoreQuota(SecondQuota());
  StoreDivid(FirstQuota(), "1", "20", "20");
  TbfrmQuotaScoper& w = Open();
  Tick(w, 1);
  // Revoke is enabled while a quota with divisions is selected.
  SelectRow(w, 0);
  host.Backend().PushMessageBoxAnswer(IDYES);
  w.UserKeyDown('D', TShiftState{ssCtrl});
  EXPECT_EQ(TakeMessages(), (std::vector<std::string>{kConfirmRevoke, kRevoked}));
  EXPECT_TRUE(TakeWrites().empty());
  EXPECT_EQ(Divids(), std::vector<std::string>{"1|20|200000|0"});
}

TEST_F(WindowRevokeTest, NothingTickedAsksForAChoice) {
  StoreDividedQuotas();
  TbfrmQuotaScoper& w = Open();
  SelectRow(w, 1);
  // The totals row is never examined.
  w.dtbBudget->SetCells(Column("chk"), w.dtbBudget->RowCount() - 1, "True");
  w.tbtnQuash->UserClick();
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{kChooseFirst});
  EXPECT_EQ(LastBox().Caption, "Ostervale 7.1-操作确认");
  EXPECT_EQ(LastBox().Flags, MB_OK | MB_ICONWARNING);
  EXPECT_TRUE(TakeWrites().empty());
  // No refresh: the selection stays.
  EXPECT_EQ(w.dtbBudget->SelectedRow(), 1);
}

TEST_F(WindowRevokeTest, AnswerNoWritesNothing) {
  StoreDividedQuotas();
  TbfrmQuotaScoper& w = Open();
  Tick(w, 0);
  SelectRow(w, 1);
  host.Backend().PushMessageBoxAnswer(IDNO);
  w.tbtnQuash->UserClick();
  EXPECT_EQ(TakeMessages(), std::vector<std::string>{kConfirmRevoke});
  EXPECT_TRUE(TakeWrites().empty());
  EXPECT_EQ(w.dtbBudget->SelectedRow(), 1);
  EXPECT_EQ(Cell(w, 0, "chk"), "True");
}

TEST_F(WindowRevokeTest, FailingSecondDeleteKeepsTheFirstQuotasDivisions) {
  StoreDividedQuotas();
  host.Database().Exec(
      "create trigger keepSecond before delete on busibudgetDivid when old.Bid='2050102' "
      "begin select raise(abort, 'kept'); end");
  TbfrmQuotaScoper& w = Open();
  Tick(w, 0);
  Tick(w, 1);
  host.Backend().PushMessageBoxAnswer(IDYES);
  w.tbtnQuash->UserClick();
  EXPECT_EQ(TakeMessages(), (std::vector<std::string>{kConfirmRevoke, kRevokeFailed}));
  EXPECT_EQ(LastBox().Caption, "Ostervale 7.1-错误提示");
  EXPECT_EQ(LastBox().Flags, MB_OK | MB_ICONWARNING);
  EXPECT_EQ(Divids().size(), 5u);
  EXPECT_FALSE(InDefTrans());
  // The window refreshed: the ticks are gone.
  EXPECT_NE(Cell(w, 0, "chk"), "True");
}

TEST_F(WindowRevokeTest, RunningTransactionFailsTheRevoke) {
  StoreDividedQuotas();
  TbfrmQuotaScoper& w = Open();
  Tick(w, 0);
  host.Backend().PushMessageBoxAnswer(IDYES);
  host.Database().Def()->BeginTrans();
  w.tbtnQuash->UserClick();
  host.Database().Def()->RollbackTrans();
  EXPECT_EQ(TakeMessages(), (std::vector<std::string>{kConfirmRevoke, kRevokeFailed}));
  EXPECT_EQ(Divids().size(), 5u);
}

TEST_F(WindowRevokeTest, KeyWithASingleQuoteIsMatchedLiterally) {
  TQuotaRow quoted = FirstQuota();
  quoted.Iid = "P'01";
  // A key that an unquoted statement would also reach.
  TQuotaRow plain = FirstQuota();
  plain.BudgId = "Q3";
  plain.Iid = "P";
  StoreQuota(quoted);
  StoreQuota(plain);
  StoreDivid(quoted, "1", "20", "10");
  StoreDivid(plain, "2", "20", "10");
  TbfrmQuotaScoper& w = Open();
  const int row = RowWith(w, "iid", "P'01");
  ASSERT_GE(row, 0);
  Tick(w, row);
  host.Backend().PushMessageBoxAnswer(IDYES);
  w.tbtnQuash->UserClick();
  EXPECT_EQ(TakeMessages(), (std::vector<std::string>{kConfirmRevoke, kRevoked}));
  EXPECT_EQ(Divids(), std::vector<std::string>{"2|20|100000|0"});
}

struct DeleteCase {
  const char* name;
  // The divisions of the quota; the first one is deleted.
  std::vector<std::pair<std::string, std::string>> divisions;
  int answer;
  std::string splitMoneyAndType;
  std::vector<std::string> remaining;
};

class WindowDeleteTest : public WindowDivideTest,
                         public ::testing::WithParamInterface<DeleteCase> {};

// The delete button is hidden in the window; the test shows it to reach
// the operation it carries.
TEST_P(WindowDeleteTest, DeleteCorrectsTheQuotasDividedAmount) {
  const DeleteCase& c = GetParam();
  StoreQuota(FirstQuota());
  host.Database().Exec("update busibudget set splitmoney=123,splitType='1'");
  int id = 0;
  for (const auto& [pid, amount] : c.divisions)
    StoreDivid(FirstQuota(), std::to_string(++id), pid, amount);
  TbfrmQuotaScoper& w = Open();
  int dividRow = 0;
  while (DividGridManager->GetCellText(w.dtbDivid, dividRow, "budgid") != "1") ++dividRow;
  w.dtbDivid->UserSelectCell(0, dividRow);
  w.tbtnDel->SetVisible(true);
  host.Backend().PushMessageBoxAnswer(c.answer);
  w.tbtnDel->UserClick();
  EXPECT_EQ(TakeMessages(),
            std::vector<std::string>{"当前划分后的数据将要从数据库中永久删除，是否继续？"});
  EXPECT_EQ(host.Database().Text("select splitmoney||'|'||splitType from busibudget"),
            c.splitMoneyAndType);
  std::vector<std::string> ids;
  for (const std::string& row : Divids()) ids.push_back(row.substr(0, row.find('|')));
  EXPECT_EQ(ids, c.remaining);
  EXPECT_FALSE(InDefTrans());
}

INSTANTIATE_TEST_SUITE_P(
    Divisions, WindowDeleteTest,
    ::testing::Values(
        // 50.00 divided, 20.00 deleted: 30.00 万元 stay, written in 元.
        DeleteCase{"PartOfTheDivided", {{"20", "20"}, {"10", "30"}}, IDOK, "300000|1", {"2"}},
        DeleteCase{"AllOfTheDivided", {{"20", "20"}}, IDOK, "0|", {}},
        DeleteCase{"Cancelled", {{"20", "20"}, {"10", "30"}}, IDCANCEL, "123|1", {"1", "2"}}),
    CaseName());

struct StaleDeleteCase {
  const char* name;
  // Another user's change after the window showed division 1 of 20.00 and
  // division 2 of 30.00.
  std::string change;
};

class WindowStaleDeleteTest : public WindowDivideTest,
                              public ::testing::WithParamInterface<StaleDeleteCase> {};

// The correction of the quota's divided amount would be computed from what
// the grids showed: when another user changed the division or the quota
// since, nothing is written and the window shows the data as it is now.
TEST_P(WindowStaleDeleteTest, DeleteOfAChangedDivisionWritesNothing) {
  StoreQuota(FirstQuota());
  host.Database().Exec("update busibudget set splitmoney=123,splitType='1'");
  StoreDivid(FirstQuota(), "1", "20", "20");
  StoreDivid(FirstQuota(), "2", "10", "30");
  TbfrmQuotaScoper& w = Open();
  int dividRow = 0;
  while (DividGridManager->GetCellText(w.dtbDivid, dividRow, "budgid") != "1") ++dividRow;
  w.dtbDivid->UserSelectCell(0, dividRow);
  TTestOtherUser other(host.Database());
  other.Def()->Execute(GetParam().change);
  const std::vector<std::string> before = Divids();
  TakeWrites();
  w.tbtnDel->SetVisible(true);
  host.Backend().PushMessageBoxAnswer(IDOK);
  w.tbtnDel->UserClick();
  EXPECT_EQ(TakeMessages(),
            (std::vector<std::string>{"当前划分后的数据将要从数据库中永久删除，是否继续？",
                                      "该指标已被其他用户修改，请刷新后重新操作！"}));
  EXPECT_EQ(host.Database().Text("select splitmoney||'|'||splitType from busibudget"), "123|1");
  EXPECT_EQ(TakeWrites(), std::vector<std::string>{});
  EXPECT_EQ(Divids(), before);
  EXPECT_FALSE(InDefTrans());
  // The refresh shows the quota's divided amount as it is now.
  EXPECT_EQ(Cell(w, 0, "splitmoney"),
            host.Database().Text("select splitmoney from vwBalaPidBudgetName"));
}

INSTANTIATE_TEST_SUITE_P(
    Changes, WindowStaleDeleteTest,
    ::testing::Values(StaleDeleteCase{"DivisionChanged",
                                      "update busibudgetDivid set budgMoney=25 where BudgId='1'"},
                      StaleDeleteCase{
                          "QuotaDividedFurther",
                          "insert into busibudgetDivid (DataYear,BudgId,Eid,Mid,BKid,IPid,Pid,Bid,"
                          "Iid,budgMoney,BType,IsSecret) values (2026,'3','001001','11','21','2',"
                          "'31','2050101','P01',10,'0','1')"}),
    CaseName());

}  // namespace
