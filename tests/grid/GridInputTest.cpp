/*
 * Drives a grid through UserSelectCell and UserToggleCheck, the calls that stand for a user's
 * clicks, and reads back cells, selection and events. The fixture's handler on OnSelectCell writes
 * to a log that the tests compare. A toggle first moves the selection, then asks OnBeforeEdit,
 * then writes the cell, so the log shows how far a click came.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/grid/NxColumnClasses.h"
#include "platform/grid/NxGrid.h"
#include "platform/rtl/Exceptions.h"

namespace {

// A quota-like grid: a check-box column that the user may tick, a text
// column and a last row that stands for the totals row.
class GridInputTest : public ::testing::Test {
 protected:
  GridInputTest() : grid(New<TNextGrid>(nullptr)) {
    chk = New<TNxCheckBoxColumn>(nullptr);
    chk->SetName("chk");
    chk->SetOptions({coCanClick, coCanInput, coCanSort, coEditing, coPublicUsing});
    grid->Columns().Add(chk);
    auto* eid = New<TNxTextColumn>(nullptr);
    eid->SetName("eid");
    grid->Columns().Add(eid);
    grid->AddRow(3);
    grid->SetCells(kEid, 2, "合计");
    grid->OnSelectCell = [this](TObject* sender, int col, int row) {
      EXPECT_EQ(sender, grid.get());
      // The selection has moved when the event comes.
      EXPECT_EQ(grid->SelectedRow(), row);
      log.push_back("select " + std::to_string(col) + "," + std::to_string(row));
    };
  }

  TOwned<TNextGrid> grid;
  TNxCheckBoxColumn* chk;
  std::vector<std::string> log;
  static constexpr int kChk = 0, kEid = 1;
};

TEST_F(GridInputTest, SelectingACellRunsOnSelectCellOncePerMove) {
  grid->UserSelectCell(kEid, 1);
  // The cell is already current, so this adds no log entry. The next call stays in row 1 but
  // changes the column, which counts as a move.
  grid->UserSelectCell(kEid, 1);
  grid->UserSelectCell(kChk, 1);
  EXPECT_EQ(log, (std::vector<std::string>{"select 1,1", "select 0,1"}));
  EXPECT_EQ(grid->SelectedRow(), 1);
  EXPECT_EQ(grid->SelectedColumn(), kChk);
}

TEST_F(GridInputTest, SelectingARowInCodeRunsNoEvent) {
  EXPECT_EQ(grid->SelectedRow(), -1);
  grid->SetSelectedRow(0);
  grid->SetSelectedRow(-1);
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(grid->SelectedRow(), -1);
}

TEST_F(GridInputTest, ClickingACheckBoxSelectsTheCellAndTogglesTrueAndFalse) {
  grid->OnBeforeEdit = [this](TObject*, int col, int row, bool& accept) {
    EXPECT_TRUE(accept);
    log.push_back("edit " + std::to_string(col) + "," + std::to_string(row));
  };
  // An empty cell counts as unticked, so the first toggle gives True. The second finds cell 0,0
  // already selected, hence two edits in the log after one select.
  grid->UserToggleCheck(kChk, 0);
  EXPECT_EQ(grid->Cells(kChk, 0), "True");
  grid->UserToggleCheck(kChk, 0);
  EXPECT_EQ(grid->Cells(kChk, 0), "False");
  grid->SetCells(kChk, 1, "false");  // what the pop-up menu's 全清 writes
  grid->UserToggleCheck(kChk, 1);
  EXPECT_EQ(grid->Cells(kChk, 1), "True");
  EXPECT_EQ(log, (std::vector<std::string>{"select 0,0", "edit 0,0", "edit 0,0", "select 0,1",
                                           "edit 0,1"}));
}

TEST_F(GridInputTest, BeforeEditCanRefuseTheTotalsRow) {
  grid->OnBeforeEdit = [this](TObject*, int, int row, bool& accept) {
    // With three rows this refuses row 2, whose cell stays empty, while row 1 is ticked.
    if (row == grid->RowCount() - 1) accept = false;
  };
  grid->UserToggleCheck(kChk, 2);
  grid->UserToggleCheck(kChk, 1);
  EXPECT_EQ(grid->Cells(kChk, 2), "");
  EXPECT_EQ(grid->Cells(kChk, 1), "True");
}

TEST_F(GridInputTest, OnlyAVisibleEditableCheckBoxColumnToggles) {
  grid->UserToggleCheck(kEid, 0);
  EXPECT_EQ(grid->Cells(kEid, 0), "");
  // Without coEditing the click is dropped before the selection moves, as the empty log at the end
  // shows.
  chk->SetOptions({coCanClick, coCanInput});
  grid->UserToggleCheck(kChk, 0);
  EXPECT_EQ(grid->Cells(kChk, 0), "");
  chk->SetOptions({coEditing});
  chk->SetVisible(false);
  grid->UserToggleCheck(kChk, 0);
  EXPECT_EQ(grid->Cells(kChk, 0), "");
  EXPECT_TRUE(log.empty());
}

TEST_F(GridInputTest, ADisabledGridIgnoresTheUser) {
  grid->SetEnabled(false);
  grid->UserSelectCell(kEid, 1);
  grid->UserToggleCheck(kChk, 1);
  EXPECT_EQ(grid->SelectedRow(), -1);
  EXPECT_EQ(grid->Cells(kChk, 1), "");
  EXPECT_TRUE(log.empty());
}

TEST_F(GridInputTest, AToggleWhoseSelectionHandlerReloadsTheGridChangesNothing) {
  grid->OnSelectCell = [this](TObject*, int, int) {
    // This runs inside the toggle, before the cell is written. Row 1 exists again afterwards but
    // is a new row, so checking the index alone would tick the wrong one.
    grid->ClearRows();
    grid->AddRow(3);
  };
  grid->UserToggleCheck(kChk, 1);
  EXPECT_EQ(grid->Cells(kChk, 1), "");
  EXPECT_EQ(grid->SelectedRow(), -1);
}

TEST_F(GridInputTest, UserInputOutsideTheGridRaises) {
  // Three rows end at index 2 and two columns at index 1, so both calls are one past the end and
  // raise before an event runs.
  EXPECT_THROW(grid->UserSelectCell(kEid, 3), EListError);
  EXPECT_THROW(grid->UserToggleCheck(2, 0), EListError);
  EXPECT_TRUE(log.empty());
}

}  // namespace
