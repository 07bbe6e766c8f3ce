#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "platform/grid/NxBlockArray.h"
#include "platform/grid/NxColumnClasses.h"
#include "platform/grid/NxGrid.h"
#include "platform/rtl/Currency.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatText.h"

namespace {

// A grid with one column of each kind, as the grid manager builds them.
class GridCellsTest : public ::testing::Test {
 protected:
  GridCellsTest() : grid(New<TNextGrid>(nullptr)) {
    AddColumn<TNxCheckBoxColumn>("chk");
    AddColumn<TNxTextColumn>("eid");
    auto* money = AddColumn<TNxNumberColumn>("budgmoney");
    money->SetFormatMask("#,##0.00");
    grid->AddRow(3);
  }

  template <class T>
  T* AddColumn(const std::string& name) {
    T* column = New<T>(nullptr);
    column->SetName(name);
    grid->Columns().Add(column);
    return column;
  }

  TOwned<TNextGrid> grid;
  static constexpr int kChk = 0, kEid = 1, kMoney = 2;
};

TEST_F(GridCellsTest, NumberCellsKeepTheirTextAndTheNumberItGives) {
  struct Case {
    std::string text;
    double number;
    std::string shown;
  };
  const std::vector<Case> cases = {
      {"1234.5", 1234.5, "1,234.50"}, {"", 0.0, ""},  // a Null value: an empty cell that sums as 0
      {"-0.125", -0.125, "-0.13"},    {"100", 100.0, "100.00"},
      {" 7.25 ", 7.25, "7.25"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    grid->SetCells(kMoney, 1, c.text);
    EXPECT_EQ(grid->Cells(kMoney, 1), c.text);
    EXPECT_DOUBLE_EQ(grid->CellAsFloat(kMoney, 1), c.number);
    EXPECT_EQ(grid->DisplayText(kMoney, 1), c.shown);
  }
}

TEST_F(GridCellsTest, TextThatIsNoNumberIsRefusedByANumberCell) {
  grid->SetCells(kMoney, 0, "12.5");
  for (const std::string bad : {"abc", "12,5", "1.2.3", "合计"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(grid->SetCells(kMoney, 0, bad), EConvertError);
    EXPECT_EQ(grid->Cells(kMoney, 0), "12.5");
    EXPECT_DOUBLE_EQ(grid->CellAsFloat(kMoney, 0), 12.5);
  }
  // A text column takes any text; reading it as a number is what fails.
  grid->SetCells(kEid, 0, "合计");
  EXPECT_EQ(grid->Cells(kEid, 0), "合计");
  EXPECT_THROW(grid->CellAsFloat(kEid, 0), EConvertError);
}

TEST_F(GridCellsTest, OnlyTheExactTextTrueIsTicked) {
  const std::vector<std::pair<std::string, bool>> cases = {{"True", true},   {"true", false},
                                                           {"False", false}, {"false", false},
                                                           {"1", false},     {"", false}};
  for (const auto& [text, ticked] : cases) {
    grid->SetCells(kChk, 2, text);
    EXPECT_EQ(grid->CellAsBoolean(kChk, 2), ticked) << text;
  }
}

TEST_F(GridCellsTest, PositionsOutsideTheGridRaiseAndChangeNothing) {
  grid->SetCells(kEid, 0, "001");
  const std::vector<std::pair<int, int>> outside = {{-1, 0}, {3, 0}, {0, -1}, {0, 3}, {99, 99}};
  for (const auto& [col, row] : outside) {
    SCOPED_TRACE(testing::Message() << "col " << col << " row " << row);
    EXPECT_THROW(grid->Cells(col, row), EListError);
    EXPECT_THROW(grid->SetCells(col, row, "x"), EListError);
    EXPECT_THROW(grid->CellAsFloat(col, row), EListError);
    EXPECT_THROW(grid->CellColor(col, row), EListError);
    EXPECT_THROW(grid->SetCellColor(col, row, clRed), EListError);
  }
  EXPECT_THROW(grid->SetSelectedRow(3), EListError);
  EXPECT_THROW(grid->Columns().Item(3), EListError);
  EXPECT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Cells(kEid, 0), "001");
}

TEST_F(GridCellsTest, AddRowAppendsEmptyRowsToEveryColumnInOneCall) {
  grid->SetCells(kEid, 2, "last");
  grid->AddRow(1000);
  EXPECT_EQ(grid->RowCount(), 1003);
  EXPECT_EQ(grid->Cells(kEid, 2), "last");
  for (int col = 0; col < 3; ++col) EXPECT_EQ(grid->Cells(col, 1002), "");
  EXPECT_DOUBLE_EQ(grid->CellAsFloat(kMoney, 1002), 0.0);
  EXPECT_THROW(grid->AddRow(-1), EInvalidOperation);
  EXPECT_EQ(grid->RowCount(), 1003);

  // A column added to a grid with rows gets an empty cell in each.
  auto* late = AddColumn<TNxNumberColumn>("late");
  EXPECT_EQ(late->Position(), 3);
  EXPECT_EQ(grid->Cells(3, 1002), "");
  grid->SetCells(3, 1002, "5");
  EXPECT_DOUBLE_EQ(grid->CellAsFloat(3, 1002), 5.0);
}

TEST_F(GridCellsTest, ClearRowsDropsCellsColoursAndTheSelection) {
  grid->SetCells(kEid, 1, "x");
  grid->SetCellColor(kEid, 1, RGB(200, 200, 255));
  grid->SetSelectedRow(1);
  grid->ClearRows();
  EXPECT_EQ(grid->RowCount(), 0);
  EXPECT_EQ(grid->SelectedRow(), -1);
  EXPECT_EQ(grid->Columns().Count(), 3);
  grid->AddRow(2);
  EXPECT_EQ(grid->Cells(kEid, 1), "");
  EXPECT_EQ(grid->CellColor(kEid, 1), clNone);
}

TEST_F(GridCellsTest, ColoursBelongToSingleCells) {
  const TColor totals = RGB(200, 200, 255);
  grid->SetCellColor(kMoney, 2, totals);
  EXPECT_EQ(grid->CellColor(kMoney, 2), totals);
  EXPECT_EQ(grid->CellColor(kMoney, 1), clNone);
  EXPECT_EQ(grid->CellColor(kEid, 2), clNone);
  grid->SetCellColor(kMoney, 2, clNone);
  EXPECT_EQ(grid->CellColor(kMoney, 2), clNone);
}

// Rewriting cells with longer and shorter texts moves them inside the
// column's storage and squeezes out the old bytes now and then; every cell
// must still read back its own last text.
TEST_F(GridCellsTest, RewrittenCellsReadBackTheirLastText) {
  const int rows = 20000;
  grid->ClearRows();
  grid->AddRow(rows);
  auto textFor = [](int row, int round) {
    return std::string(static_cast<size_t>((row * 7 + round * 13) % 40), 'a' + round) +
           std::to_string(row);
  };
  for (int round = 0; round < 6; ++round)
    for (int row = 0; row < rows; ++row) grid->SetCells(kEid, row, textFor(row, round));
  for (int row = 0; row < rows; ++row) ASSERT_EQ(grid->Cells(kEid, row), textFor(row, 5)) << row;
}

// A column of many rows spreads its cells over several storage blocks;
// texts of every size (empty, one- and two-byte lengths, longer than a
// block's record) must read back in every row, also after rows are added
// to a grid that already holds some and after the rows are cleared.
TEST_F(GridCellsTest, CellsOfEverySizeReadBackAcrossAGrowingColumn) {
  auto textFor = [](int row) {
    const size_t sizes[] = {0, 1, 127, 128, 300, 4096, 4097, 20000};
    const size_t size = sizes[static_cast<size_t>(row) % std::size(sizes)];
    std::string text(size, static_cast<char>('a' + row % 26));
    return size < 6 ? text : std::to_string(row) + text.substr(std::to_string(row).size());
  };
  grid->ClearRows();
  const int rows = 9000;
  for (int round = 0; round < 2; ++round) {
    for (int row = 0; row < rows; ++row) {
      grid->AddRow(1);
      grid->SetCells(kEid, grid->RowCount() - 1, textFor(row));
    }
    ASSERT_EQ(grid->RowCount(), rows * (round + 1));
    for (int row = 0; row < grid->RowCount(); ++row)
      ASSERT_EQ(grid->Cells(kEid, row), textFor(row % rows)) << row;
    EXPECT_EQ(grid->Cells(kChk, grid->RowCount() - 1), "");
  }
  // Long texts replaced by short ones and the other way round.
  for (int row = 0; row < grid->RowCount(); ++row) grid->SetCells(kEid, row, textFor(row + 5));
  for (int row = 0; row < grid->RowCount(); ++row)
    ASSERT_EQ(grid->Cells(kEid, row), textFor(row + 5)) << row;
  grid->ClearRows();
  grid->AddRow(rows);
  for (int row = 0; row < rows; row += 997) EXPECT_EQ(grid->Cells(kEid, row), "") << row;
}

// A cell set from a value holds the very text that value's FloatToStr gives,
// so its number and its money are what they were when set as text.
TEST_F(GridCellsTest, ACellSetFromANumberHoldsThatNumbersText) {
  struct Case {
    double value;
    std::string text;
    Currency money;
  };
  const std::vector<Case> cases = {
      {1234.5678, "1234.5678", Currency::FromRaw(12345678)},
      {-0.0001, "-0.0001", Currency::FromRaw(-1)},
      {98765432.1234, "98765432.1234", Currency::FromRaw(987654321234)},
      {0.1 + 0.2, "0.3", Currency::FromRaw(3000)},
      {0, "0", Currency()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (int col : {kEid, kMoney}) {
      grid->SetCellAsFloat(col, 1, c.value);
      EXPECT_EQ(grid->Cells(col, 1), c.text);
      EXPECT_EQ(grid->CellAsFloat(col, 1), StrToFloat(c.text));
      EXPECT_EQ(StrToCurr(grid->Cells(col, 1)), c.money);
    }
  }
  EXPECT_EQ(grid->DisplayText(kMoney, 1), "0.00");
}

TEST_F(GridCellsTest, ColumnsAreFoundByNameWithoutRegardToCase) {
  EXPECT_EQ(grid->Columns().ColumnByName("BUDGMONEY"), grid->Columns().Item(kMoney));
  EXPECT_EQ(grid->Columns().ColumnByName("Eid")->Position(), kEid);
  EXPECT_EQ(grid->Columns().ColumnByName("bid"), nullptr);
  EXPECT_EQ(grid->Columns().ColumnByName(""), nullptr);
}

TEST_F(GridCellsTest, AColumnFreedElsewhereLeavesTheGridWithItsCells) {
  grid->SetCells(kEid, 0, "001");
  grid->SetCells(kMoney, 0, "9.5");
  TObject::Free(grid->Columns().Item(kChk));
  ASSERT_EQ(grid->Columns().Count(), 2);
  EXPECT_EQ(grid->Columns().Item(0)->Name(), "eid");
  EXPECT_EQ(grid->Cells(0, 0), "001");
  EXPECT_DOUBLE_EQ(grid->CellAsFloat(1, 0), 9.5);
}

TEST_F(GridCellsTest, AColumnBelongsToOneGrid) {
  TOwned<TNextGrid> other(New<TNextGrid>(nullptr));
  EXPECT_THROW(other->Columns().Add(grid->Columns().Item(kEid)), EInvalidOperation);
  EXPECT_THROW(other->Columns().Add(nullptr), EInvalidOperation);
  EXPECT_EQ(other->Columns().Count(), 0);
  EXPECT_EQ(grid->Columns().Item(kEid)->Grid(), grid.get());
}

TEST(NumberColumnTest, AMaskTheFormatterCannotApplyIsRefused) {
  TOwned<TNxNumberColumn> column(New<TNxNumberColumn>(nullptr));
  column->SetFormatMask("#,##0.00");
  EXPECT_THROW(column->SetFormatMask("yyyy-mm-dd"), EConvertError);
  EXPECT_EQ(column->FormatMask(), "#,##0.00");
  EXPECT_EQ(column->Alignment(), taRightJustify);
}

// Rows dropped from the end (a failed AddRow goes back this way) and added
// again come back empty, also inside a block that kept its other items.
TEST(BlockArrayTest, ItemsGrownAgainAfterAShrinkAreZero) {
  TNxBlockArray<uint32_t, 4> items;
  items.Resize(40);
  for (size_t i = 0; i < items.Size(); ++i) items[i] = static_cast<uint32_t>(i + 1);
  for (size_t keep : {size_t{37}, size_t{20}, size_t{16}, size_t{3}}) {
    SCOPED_TRACE(keep);
    items.Resize(keep);
    items.ShrinkToFit();
    items.Resize(40);
    for (size_t i = 0; i < 40; ++i) ASSERT_EQ(items[i], i < keep ? i + 1 : 0) << i;
    for (size_t i = keep; i < 40; ++i) items[i] = static_cast<uint32_t>(i + 1);
  }
}

}  // namespace
