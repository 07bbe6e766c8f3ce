/*
 * Checks that a TNextGrid and the QTableView showing it stay in step in both directions. SetUp
 * fills a small grid on a shown form and finds its view; the tests then either send mouse and key
 * events to the view and read the grid's cells, or change the grid in code and read the view's
 * model. Rows and columns carry the same numbers on both sides, hidden columns included, so one
 * set of column constants serves for both.
 */
#include <QContextMenuEvent>
#include <QHeaderView>
#include <QMenu>
#include <QTableView>
#include <QTest>

#include "QtFixture.h"
#include "platform/grid/NxColumnClasses.h"
#include "platform/grid/NxGrid.h"
#include "platform/qt/QtGridModel.h"
#include "platform/vcl/Menus.h"

namespace {

// A quota-like grid on a shown form: a check box the user may tick, a
// hidden key column, a name and an amount, and a coloured totals row.
class GridViewTest : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    form_ = NewForm(600, 400);
    grid_ = New<TNextGrid>(form_);
    grid_->SetParent(form_);
    grid_->SetAlign(alClient);
    grid_->SetOptions({goHeader, goSelectFullRow});
    AddColumn(New<TNxCheckBoxColumn>(form_), "chk", "选择", 40)
        ->SetOptions({coCanClick, coEditing});
    AddColumn(New<TNxTextColumn>(form_), "eid", "单位编码", 60)->SetVisible(false);
    AddColumn(New<TNxTextColumn>(form_), "ename", "单位名称", 120);
    auto* money = New<TNxNumberColumn>(form_);
    money->SetFormatMask("#,##0.00");
    AddColumn(money, "budgmoney", "指标金额", 100);
    // Row 1 stays blank on purpose: the tests use it for a first tick, an empty amount and a cell
    // without a colour.
    grid_->AddRow(3);
    grid_->SetCells(kName, 0, "财政局");
    grid_->SetCells(kMoney, 0, "1234.5");
    grid_->SetCells(kName, 2, "合计");
    grid_->SetCellColor(kName, 2, clYellow);
    // The form is shown and its events are run before any test asks for cell rectangles, which
    // depend on the finished layout.
    form_->Show();
    Pump();
    view_ = WidgetAs<QTableView>(grid_);
    // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests may use view_
    // without checking it.
    ASSERT_NE(view_, nullptr);
  }

  TNxCustomColumn* AddColumn(TNxCustomColumn* column, const char* name, const char* caption,
                             int width) {
    column->SetName(name);
    column->Header().SetCaption(caption);
    column->SetWidth(width);
    return grid_->Columns().Add(column);
  }

  // Works only for a cell that is on screen: visualRect of a hidden column is empty, and that of a
  // row scrolled away lies outside the viewport. Select the row and run the events first, as the
  // test with the many rows does.
  void Click(int row, int col, Qt::KeyboardModifiers modifiers = {}) {
    const QRect cell = view_->visualRect(view_->model()->index(row, col));
    QTest::mouseClick(view_->viewport(), Qt::LeftButton, modifiers, cell.center());
  }

  QVariant Data(int row, int col, int role) const {
    return view_->model()->data(view_->model()->index(row, col), role);
  }

  // These numbers follow the order of the AddColumn calls in SetUp; a column added in between
  // shifts the ones after it.
  static constexpr int kChk = 0, kEid = 1, kName = 2, kMoney = 3;
  TForm* form_ = nullptr;
  TNextGrid* grid_ = nullptr;
  QTableView* view_ = nullptr;
};

TEST_F(GridViewTest, ClickingACheckBoxCellTicksAndUnticksTheModelCell) {
  std::vector<int> selectedRows;
  grid_->OnSelectCell = [&](TObject*, int, int row) { selectedRows.push_back(row); };
  Click(1, kChk);
  EXPECT_EQ(grid_->Cells(kChk, 1), "True");
  EXPECT_EQ(grid_->SelectedRow(), 1);
  EXPECT_EQ(Data(1, kChk, Qt::CheckStateRole).toInt(), Qt::Checked);
  Click(1, kChk);
  EXPECT_EQ(grid_->Cells(kChk, 1), "False");
  EXPECT_EQ(Data(1, kChk, Qt::CheckStateRole).toInt(), Qt::Unchecked);
  // The second click lands on the row that is already selected, so it changes the tick but gives
  // no second OnSelectCell.
  EXPECT_EQ(selectedRows, std::vector<int>{1});
}

TEST_F(GridViewTest, TheGridCanRefuseATickAndTextCellsAreNoCheckBoxes) {
  grid_->OnBeforeEdit = [](TObject*, int, int row, bool& accept) { accept = row != 2; };
  Click(2, kChk);
  // A refused tick leaves the cell empty as it was, not "False", while the click still moves the
  // selection to the row.
  EXPECT_EQ(grid_->Cells(kChk, 2), "");
  EXPECT_EQ(grid_->SelectedRow(), 2);
  Click(0, kName);
  EXPECT_EQ(grid_->Cells(kName, 0), "财政局");
  // An invalid variant for the check state is what tells Qt to draw no check box in the cell.
  EXPECT_FALSE(Data(0, kName, Qt::CheckStateRole).isValid());
}

TEST_F(GridViewTest, SpaceOnACheckBoxCellTogglesIt) {
  Click(0, kChk);
  ASSERT_EQ(grid_->Cells(kChk, 0), "True");
  // Space acts on the view's current cell, which the click above set; that click also ticked it,
  // so the key must untick it.
  QTest::keyClick(view_, Qt::Key_Space);
  EXPECT_EQ(grid_->Cells(kChk, 0), "False");
}

TEST_F(GridViewTest, ShowsCaptionsWidthsHiddenColumnsNumbersAndCellColours) {
  QHeaderView* header = view_->horizontalHeader();
  EXPECT_EQ(view_->model()->headerData(kName, Qt::Horizontal).toString(), QString("单位名称"));
  EXPECT_EQ(header->sectionSize(kName), 120);
  EXPECT_TRUE(view_->isColumnHidden(kEid));
  EXPECT_FALSE(view_->isColumnHidden(kMoney));
  // The mask #,##0.00 turns 1234.5 into 1,234.50. The empty amount in row 1 must stay empty rather
  // than show as 0.00.
  EXPECT_EQ(Data(0, kMoney, Qt::DisplayRole).toString(), QString("1,234.50"));
  // The role can combine horizontal and vertical flags, so only the right-align bit is tested.
  EXPECT_TRUE(Data(0, kMoney, Qt::TextAlignmentRole).toInt() & Qt::AlignRight);
  EXPECT_EQ(Data(1, kMoney, Qt::DisplayRole).toString(), QString(""));
  EXPECT_EQ(Data(2, kName, Qt::BackgroundRole).value<QColor>(), QColor(255, 255, 0));
  EXPECT_FALSE(Data(1, kName, Qt::BackgroundRole).isValid());
  EXPECT_EQ(view_->selectionBehavior(), QAbstractItemView::SelectRows);
}

TEST_F(GridViewTest, FollowsCellsRowsColumnsAndSelectionSetInCode) {
  grid_->SetCells(kMoney, 1, "-5");
  EXPECT_EQ(Data(1, kMoney, Qt::DisplayRole).toString(), QString("-5.00"));
  grid_->AddRow(2);
  EXPECT_EQ(view_->model()->rowCount(), 5);
  // After two more rows the grid has 3 + 2 = 5, so row 4 is the last.
  grid_->SetSelectedRow(4);
  EXPECT_EQ(view_->currentIndex().row(), 4);
  grid_->Columns().Item(kMoney)->SetVisible(false);
  EXPECT_TRUE(view_->isColumnHidden(kMoney));
  grid_->ClearRows();
  EXPECT_EQ(view_->model()->rowCount(), 0);
  EXPECT_FALSE(view_->currentIndex().isValid());
}

TEST_F(GridViewTest, UpdatesBetweenBeginAndEndUpdateShowAtTheEnd) {
  grid_->BeginUpdate();
  grid_->AddRow(10);
  // The view's model still reports the 3 old rows during the update; the 10 new ones appear
  // together at EndUpdate, giving 13.
  EXPECT_EQ(view_->model()->rowCount(), 3);
  grid_->EndUpdate();
  EXPECT_EQ(view_->model()->rowCount(), 13);
}

TEST_F(GridViewTest, DoubleClickRunsOnDblClick) {
  int doubleClicks = 0;
  grid_->OnDblClick = [&](TObject*) { ++doubleClicks; };
  const QRect cell = view_->visualRect(view_->model()->index(0, kName));
  // The plain click comes first to show that it does not count: only the double click may raise
  // the counter.
  QTest::mouseClick(view_->viewport(), Qt::LeftButton, {}, cell.center());
  QTest::mouseDClick(view_->viewport(), Qt::LeftButton, {}, cell.center());
  EXPECT_EQ(doubleClicks, 1);
}

TEST_F(GridViewTest, ARightClickOpensThePopUpMenuOnTheGrid) {
  auto* popup = New<TPopupMenu>(form_);
  auto* all = New<TMenuItem>(form_);
  all->SetCaption("全选");
  popup->Items()->Add(all);
  TComponent* openedOn = nullptr;
  // The component is read inside the click handler, while the menu is still in use, which is when
  // a real handler would ask for it.
  all->OnClick = [&](TObject*) { openedOn = popup->PopupComponent(); };
  grid_->SetPopupMenu(popup);
  WhenShown<QMenu>([](QMenu* menu) {
    menu->actions().front()->trigger();
    menu->close();
  });
  // The event is built by hand with both its viewport and its screen position. sendEvent delivers
  // it at once, so the WhenShown handler has to be in place before.
  QContextMenuEvent click(QContextMenuEvent::Mouse, QPoint(20, 20),
                          view_->viewport()->mapToGlobal(QPoint(20, 20)));
  QApplication::sendEvent(view_->viewport(), &click);
  EXPECT_EQ(openedOn, grid_);
}

TEST_F(GridViewTest, AHundredThousandRowsStayVirtualAndReachTheLastRow) {
  grid_->BeginUpdate();
  grid_->AddRow(100000);
  grid_->EndUpdate();
  ASSERT_EQ(view_->model()->rowCount(), 100003);
  // With 100000 + 3 rows the last index is 100002. Selecting it has to scroll it into view, or the
  // click below would miss it.
  grid_->SetSelectedRow(100002);
  Pump();
  const QRect last = view_->visualRect(view_->model()->index(100002, kName));
  EXPECT_TRUE(view_->viewport()->rect().intersects(last));
  // The view holds no widget per cell: only the grid's own few children.
  EXPECT_LT(view_->findChildren<QWidget*>().size(), 40);
  Click(100002, kChk);
  EXPECT_EQ(grid_->Cells(kChk, 100002), "True");
}

}  // namespace
