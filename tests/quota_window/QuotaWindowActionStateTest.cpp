// The enabled state of the actions in both views, the batch-division
// settings, the quota grid's pop-up menu and the hidden export; and a tree
// that cannot be built.
#include <unistd.h>

#include <filesystem>

#include "QuotaWindowFixture.h"
#include "controls/gunNextGridManager.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/ToolBar.h"
#include "platform/vcl/TreeView.h"

namespace {

// What the enabled states of the window are at one moment.
struct TActionStates {
  bool Divide, AutoBox, AutoTicked, Batch, Quash, Delete;
  bool operator==(const TActionStates&) const = default;
};

std::ostream& operator<<(std::ostream& out, const TActionStates& s) {
  return out << "divide " << s.Divide << ", box " << s.AutoBox << "/" << s.AutoTicked << ", batch "
             << s.Batch << ", quash " << s.Quash << ", delete " << s.Delete;
}

class QuotaWindowActionStateTest : public QuotaWindowTest {
 protected:
  // Each state read from every control that carries it; a tool button and
  // its menu item that disagree fail the test.
  TActionStates States() {
    TbfrmQuotaScoper& w = Window();
    EXPECT_EQ(w.tbtnDivid->Enabled(), w.mitmDivid->Enabled());
    EXPECT_EQ(w.tbtnAutoDivid->Enabled(), w.mitmAutoDivid->Enabled());
    EXPECT_EQ(w.tbtnAutoDivid->Enabled(), w.Panel9->Enabled());
    EXPECT_EQ(w.tbtnQuash->Enabled(), w.mitmQuash->Enabled());
    return {w.tbtnDivid->Enabled(),     w.cbAutoDivid->Enabled(), w.cbAutoDivid->Checked(),
            w.tbtnAutoDivid->Enabled(), w.tbtnQuash->Enabled(),   w.tbtnDel->Enabled()};
  }
  // Selects the first quota row that has divisions; false when none has.
  bool SelectQuotaWithDivisions() {
    for (int row = 0; row < DataRowCount(Budget()); ++row) {
      Budget().UserSelectCell(2, row);
      if (Divid().RowCount() > 0) return true;
    }
    return false;
  }
  void SelectTotalsRow(TNextGrid& grid) { grid.UserSelectCell(2, grid.RowCount() - 1); }
};

TEST_F(QuotaWindowActionStateTest, UndividedViewFollowsTheSelectedRow) {
  OpenWindow();
  const bool divisions = Divid().RowCount() > 0;
  EXPECT_EQ(States(), (TActionStates{true, true, true, true, divisions, divisions}));

  SelectTotalsRow(Budget());
  EXPECT_EQ(Divid().RowCount(), 0);
  EXPECT_EQ(States(), (TActionStates{false, false, false, false, false, false}));

  ASSERT_TRUE(SelectQuotaWithDivisions());
  EXPECT_EQ(States(), (TActionStates{true, true, true, true, true, true}));
  // Revoke follows the division grid's selection; delete does not.
  SelectTotalsRow(Divid());
  EXPECT_EQ(States(), (TActionStates{true, true, true, true, false, true}));
  Divid().UserSelectCell(2, 0);
  EXPECT_EQ(States(), (TActionStates{true, true, true, true, true, true}));

  // The user may untick the box until the next refresh.
  Window().cbAutoDivid->UserClick();
  EXPECT_EQ(States(), (TActionStates{true, true, false, false, true, true}));
  Window().cobbkid->UserChoose(0);
  EXPECT_TRUE(Window().cbAutoDivid->Checked());
}

TEST_F(QuotaWindowActionStateTest, DividedViewAllowsNoBatchDivision) {
  OpenWindow();
  Window().rbtDividOk->UserClick();
  ASSERT_GT(DataRowCount(Budget()), 0);
  EXPECT_EQ(States(), (TActionStates{true, false, false, false, true, true}));
  SelectTotalsRow(Budget());
  EXPECT_EQ(States(), (TActionStates{false, false, false, false, false, false}));
}

TEST_F(QuotaWindowActionStateTest, EmptyQuotaGridClearsTheDivisionsAndDisablesEverything) {
  OpenWindow();
  ASSERT_TRUE(SelectQuotaWithDivisions());
  Window().pbnMoney->UserType("99999999");
  EXPECT_EQ(Budget().RowCount(), 0);
  EXPECT_EQ(Divid().RowCount(), 0);
  EXPECT_EQ(States(), (TActionStates{false, false, false, false, false, false}));
}

TEST_F(QuotaWindowActionStateTest, BatchModeAndPercentages) {
  OpenWindow();
  TbfrmQuotaScoper& w = Window();
  EXPECT_TRUE(w.tbtnAcc->Checked());
  EXPECT_FALSE(w.Panel8->Enabled());
  w.RbtnScle->UserClick();
  EXPECT_TRUE(w.Panel8->Enabled());

  // The percentages complete each other to 100 when left.
  w.UserFocus(w.pbAccPercent);
  w.pbAccPercent->UserType("30");
  w.UserFocus(w.pbDirPercent);
  EXPECT_EQ(w.pbDirPercent->Value(), "70.00");
  w.pbDirPercent->UserType("12.5");
  w.UserFocus(w.pbAccPercent);
  EXPECT_EQ(w.pbAccPercent->Value(), "87.50");

  // Ticking the box again goes back to 授权支付; the percentages stay
  // reachable once 比例划分 was chosen.
  w.cbAutoDivid->UserClick();
  EXPECT_FALSE(w.Panel9->Enabled());
  w.cbAutoDivid->UserClick();
  EXPECT_TRUE(w.tbtnAcc->Checked());
  EXPECT_FALSE(w.RbtnScle->Checked());
  EXPECT_TRUE(w.Panel9->Enabled());
  EXPECT_TRUE(w.Panel8->Enabled());
  w.rbtnDir->UserClick();
  EXPECT_TRUE(w.rbtnDir->Checked());
  EXPECT_TRUE(w.Panel8->Enabled());
}

TEST_F(QuotaWindowActionStateTest, SelectAllTicksTheTotalsRowTooAndClearUnticksEveryRow) {
  OpenWindow();
  ASSERT_GT(Budget().RowCount(), 1);
  Window().pmenu->UserPopup(&Budget());
  Window().pmuAll->UserClick();
  for (int row = 0; row < Budget().RowCount(); ++row)
    EXPECT_EQ(Cell(Budget(), row, "chk"), "True") << row;
  Window().pmenu->UserPopup(&Budget());
  Window().pmuClear->UserClick();
  for (int row = 0; row < Budget().RowCount(); ++row)
    EXPECT_FALSE(Budget().CellAsBoolean(0, row)) << row;
}

TEST_F(QuotaWindowActionStateTest, HiddenExportWritesTheDivisionGridOnlyWhenItHasRows) {
  OpenWindow();
  TMenuItem& exportItem = *Window().menuFileOut;
  // The user cannot reach it.
  exportItem.UserClick();
  EXPECT_TRUE(host_.Backend().SaveDialogs().empty());

  SelectTotalsRow(Budget());
  exportItem.Click();
  EXPECT_TRUE(host_.Backend().SaveDialogs().empty());

  ASSERT_TRUE(SelectQuotaWithDivisions());
  const std::string target =
      (std::filesystem::temp_directory_path() / ("qs-window-export-" + std::to_string(getpid())))
          .string();
  host_.Backend().PushSaveDialogAnswer(target);
  exportItem.Click();
  EXPECT_EQ(host_.Backend().SaveDialogs().size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(target + ".xls"));
  std::filesystem::remove(target + ".xls");
}

// The window's own failures reach the host's exception handler; the window
// stays whole and closes as ever.
TEST_F(QuotaWindowActionStateTest, TreeThatCannotBeReadRefreshesNothing) {
  FillDemoDatabase();
  host_.Database().Exec("alter table pubdept rename to pubdept_gone");
  ShowWindow();
  EXPECT_EQ(Window().trvList->Items()->Count(), 0);
  EXPECT_EQ(Budget().Columns().Count(), static_cast<int>(BudgetGridManager->Fields().size()));
  EXPECT_EQ(Budget().RowCount(), 0);
  EXPECT_EQ(Divid().RowCount(), 0);
  EXPECT_EQ(Window().labTitle->Caption(), "中央预算单位待划分预算指标");
}

TEST_F(QuotaWindowActionStateTest, MissingConnectionManagerReachesTheHostsHandler) {
  host_.Database().Context().DbManager = nullptr;
  ASSERT_EQ(host_.Show("TbfrmQuotaScoper"), 0);
  EXPECT_EQ(MessageBoxTexts(),
            std::vector<std::string>{"The host has given no connection manager"});
  TCustomForm* window = host_.Window("TbfrmQuotaScoper");
  ASSERT_NE(window, nullptr);
  window->UserClose();
  host_.ProcessMessages();
  EXPECT_EQ(BudgetGridManager, nullptr);
  EXPECT_EQ(host_.Window("TbfrmQuotaScoper"), nullptr);
}

}  // namespace
