// Loading a grid through the manager: cells, row numbers, the totals row,
// failures, and what the user can edit afterwards.
#include <gtest/gtest.h>

#include "GridManagerFixture.h"
#include "platform/grid/NxColumnClasses.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Graphics.h"
#include "support/CaseName.h"

namespace {

using GridManagerLoadTest = GridManagerFixture;

// Background expected in every cell of a totals row, hidden columns included.
constexpr TColor kTotalColor = RGB(200, 200, 255);

TEST_F(GridManagerLoadTest, BuildsOneColumnPerDefinitionOfAKnownKind) {
  TDTFieldTypes definitions = StandardDefinitions();
  // Kind 9 is unknown and gets no column. The definitions after it move up by one, but the columns
  // don't, so the column constants still fit below.
  definitions.insert(definitions.begin() + 1, NewDTFieldType("无", "none", 1, 9, 10, 0, 0, 0));
  manager.reset(MakeManager(definitions));
  manager->BuildColumns(grid.get(), 0, 0);

  ASSERT_EQ(grid->Columns().Count(), 7);
  EXPECT_EQ(grid->Columns().ColumnByName("none"), nullptr);
  const TNxCustomColumn* money = grid->Columns()[kMoney];
  // The type is asserted first, because the cast on the next line is valid only for a number
  // column.
  ASSERT_TRUE(money->InheritsFrom(TNxNumberColumn::StaticClass()));
  EXPECT_EQ(static_cast<const TNxNumberColumn*>(money)->FormatMask(), "#,##0.0000");
  EXPECT_EQ(money->Name(), "money");
  EXPECT_EQ(money->Header().Caption(), "金额");
  EXPECT_EQ(money->Header().Alignment(), taCenter);
  EXPECT_EQ(money->Width(), 90);
  EXPECT_TRUE(money->Visible());
  EXPECT_FALSE(grid->Columns()[kHiddenMoney]->Visible());
  const TNxCustomColumn* chk = grid->Columns()[kChk];
  ASSERT_TRUE(chk->InheritsFrom(TNxCheckBoxColumn::StaticClass()));
  EXPECT_TRUE(chk->Options().Contains(coEditing));
  EXPECT_EQ(chk->Alignment(), taCenter);
  EXPECT_TRUE(grid->Columns()[kCode]->InheritsFrom(TNxTextColumn::StaticClass()));
  EXPECT_EQ(grid->Options(), (TGridOptions{goHeader, goSelectFullRow}));
  EXPECT_EQ(grid->RowSize(), 20);
  EXPECT_EQ(grid->HeaderSize(), 20);
}

// The field name becomes the column's component name, which must start with a letter or underscore
// and hold no blank. The three names break this by a leading digit, a blank and characters outside
// plain letters.
TEST_F(GridManagerLoadTest, AFieldNameThatIsNoComponentNameFailsTheBuild) {
  for (const char* name : {"1money", "money total", "金额"}) {
    SCOPED_TRACE(name);
    TDTFieldTypes definitions = StandardDefinitions();
    definitions[kMoney]->strFieldName = name;
    manager.reset(MakeManager(definitions));
    // A failed pass leaves three columns behind, and a grid with three isn't rebuilt. Without
    // clearing it, the next load would never meet the bad name.
    grid->Columns().Clear();
    // Drops the cursors of earlier passes, so the check below sees only this load's.
    TakeCursors();
    EXPECT_THROW(
        manager->LoadGrid(grid.get(), kSelectAll, {.AddTotalRow = true, .AddRowNumber = true}),
        EComponentError);
    // The columns before the bad one were made; the load cleaned up.
    EXPECT_EQ(grid->Columns().Count(), kMoney);
    EXPECT_FALSE(grid->Updating());
    EXPECT_EQ(TakeCursors().back(), crDefault);
  }
  // Underscores and digits after the first character are fine, as is no name.
  TDTFieldTypes definitions = StandardDefinitions();
  definitions[kMoney]->strFieldName = "_money2";
  definitions[kHiddenMoney]->strFieldName = "";
  manager.reset(MakeManager(definitions));
  // An explicit build replaces the three columns left by the last failure, so money is found at
  // its usual index again.
  manager->BuildColumns(grid.get(), 0, 0);
  EXPECT_EQ(grid->Columns()[kMoney]->Name(), "_money2");
}

TEST_F(GridManagerLoadTest, LoadsCellsRowNumbersAndATotalsRow) {
  // The 77 in the row-number field is there to show that the load overwrites it.
  InsertRow("'001', 'h1', '一', 12.5, 1, 'True', 77");
  InsertRow("'002', null, null, 3, 2.25, 'False', 77");
  InsertRow("'003', 'h3', '三', null, null, null, 77");
  manager->LoadGrid(grid.get(), kSelectAll, {.AddTotalRow = true, .AddRowNumber = true});

  ASSERT_EQ(grid->RowCount(), 4);
  EXPECT_EQ(grid->Cells(kName, 0), "一");
  EXPECT_EQ(grid->Cells(kMoney, 0), "12.5");
  // The cell keeps the plain number; the column's mask with four decimals applies only to the
  // displayed text.
  EXPECT_EQ(grid->DisplayText(kMoney, 0), "12.5000");
  EXPECT_EQ(grid->Cells(kChk, 0), "True");
  // Nulls give empty cells.
  EXPECT_EQ(grid->Cells(kHiddenName, 1), "");
  EXPECT_EQ(grid->Cells(kName, 1), "");
  EXPECT_EQ(grid->Cells(kMoney, 2), "");
  // Row numbers replace whatever the statement gave.
  EXPECT_EQ(grid->Cells(kNumId, 0), "1");
  EXPECT_EQ(grid->Cells(kNumId, 2), "3");

  const int total = 3;
  // Nulls add nothing: 12.5 + 3 gives 15.5, and 1 + 2.25 gives 3.25. Hidden number columns are
  // summed too.
  EXPECT_EQ(grid->Cells(kMoney, total), "15.5");
  EXPECT_EQ(grid->Cells(kHiddenMoney, total), "3.25");
  // The caption goes to the first shown kind-1 column: not the shown kind-3
  // code column, not the hidden kind-1 column.
  EXPECT_EQ(grid->Cells(kCode, total), "");
  EXPECT_EQ(grid->Cells(kHiddenName, total), "");
  EXPECT_EQ(grid->Cells(kName, total), "合计");
  // Numbering stops at the last data row, so the totals row has none.
  EXPECT_EQ(grid->Cells(kNumId, total), "");
  for (int c = 0; c < grid->Columns().Count(); ++c)
    EXPECT_EQ(grid->CellColor(c, total), kTotalColor) << "column " << c;
  EXPECT_EQ(grid->CellColor(kMoney, 0), clNone);
  EXPECT_TRUE(manager->HasTotalRow());

  EXPECT_EQ(grid->SelectedRow(), 0);
  EXPECT_FALSE(grid->Updating());
  // The full list is compared, so a load has to set the hourglass once and restore the default
  // once.
  EXPECT_EQ(TakeCursors(), (std::vector<TCursor>{crHourGlass, crDefault}));
  EXPECT_EQ(grid->AppearanceOptions(),
            (TAppearanceOptions{aoBoldTextSelection, aoHighlightSlideCells}));
}

// The two texts are the expected totals of the shown and the hidden number column.
struct TotalsCase {
  const char* name;
  bool halve;
  const char* money;
  const char* hiddenMoney;
};

class GridManagerTotalsTest : public GridManagerFixture,
                              public ::testing::WithParamInterface<TotalsCase> {};

// Added as doubles, 0.1 and 0.2 give 0.30000000000000004, but the cell must read 0.3. The large
// total shows that there are no thousands separators. Halving 2234567.89 gives 1117283.945, so the
// third decimal must survive as well.
TEST_P(GridManagerTotalsTest, SumsInTheGeneralFloatForm) {
  InsertRow("'001', '', 'a', 0.1, 1234567.89, '', 0");
  InsertRow("'002', '', 'b', 0.2, 1000000, '', 0");
  manager->LoadGrid(grid.get(), kSelectAll,
                    {.AddTotalRow = true, .HalveTotals = GetParam().halve, .AddRowNumber = true});
  ASSERT_EQ(grid->RowCount(), 3);
  EXPECT_EQ(grid->Cells(kMoney, 2), GetParam().money);
  EXPECT_EQ(grid->Cells(kHiddenMoney, 2), GetParam().hiddenMoney);
  // The data rows are left as loaded.
  EXPECT_EQ(grid->Cells(kMoney, 1), "0.2");
}

INSTANTIATE_TEST_SUITE_P(Halving, GridManagerTotalsTest,
                         ::testing::Values(TotalsCase{"Whole", false, "0.3", "2234567.89"},
                                           TotalsCase{"Halved", true, "0.15", "1117283.945"}),
                         CaseName());

TEST_F(GridManagerLoadTest, AddsNoTotalsRowWithoutANumberDefinitionAndLeavesTheLastRowEditable) {
  // None of these definitions is of kind 0, so there is nothing to sum although a totals row is
  // requested.
  manager.reset(MakeManager({NewDTFieldType("名称", "name", 1, 1, 60, 0, 1, 0),
                             NewDTFieldType("选择", "chk", 1, 2, 40, 1, 1, 0),
                             NewDTFieldType("代码", "code", 1, 1, 40, 2, 1, 0)}));
  InsertRow("'001', '', 'a', 1, 1, 'False', 0");
  InsertRow("'002', '', 'b', 1, 1, 'False', 0");
  manager->LoadGrid(grid.get(), "select name, chk, code from t order by code",
                    {.AddTotalRow = true});
  ASSERT_EQ(grid->RowCount(), 2);
  EXPECT_EQ(grid->Cells(2, 1), "002");
  EXPECT_FALSE(manager->HasTotalRow());
  // Row 1 is the last row. Were it taken for a totals row, the toggle would be refused.
  grid->UserToggleCheck(1, 1);
  EXPECT_EQ(grid->Cells(1, 1), "True");
}

TEST_F(GridManagerLoadTest, TheTotalsRowRefusesEditsUntilALoadWithoutOne) {
  InsertRow("'001', '', 'a', 1, 1, 'False', 0");
  InsertRow("'002', '', 'b', 2, 1, 'False', 0");
  manager->LoadGrid(grid.get(), kSelectAll, {.AddTotalRow = true, .AddRowNumber = true});
  ASSERT_EQ(grid->RowCount(), 3);
  // Row 2 holds the totals, so its check cell stays empty, while the data row above it accepts the
  // same toggle.
  grid->UserToggleCheck(kChk, 2);
  EXPECT_EQ(grid->Cells(kChk, 2), "");
  grid->UserToggleCheck(kChk, 1);
  EXPECT_EQ(grid->Cells(kChk, 1), "True");

  // The earlier toggle changed only the grid, so this load brings back False from the table. Row 1
  // is now the last row and a data row, and it must turn to True again.
  manager->LoadGrid(grid.get(), kSelectAll, {.AddRowNumber = true});
  ASSERT_EQ(grid->RowCount(), 2);
  grid->UserToggleCheck(kChk, 1);
  EXPECT_EQ(grid->Cells(kChk, 1), "True");
}

TEST_F(GridManagerLoadTest, HandlersOfAFreedManagerDoNothing) {
  InsertRow("'001', '', 'a', 1, 1, 'False', 0");
  manager->LoadGrid(grid.get(), kSelectAll, {.AddTotalRow = true, .AddRowNumber = true});
  // The grid outlives the manager here, so events it still raises must not reach the freed object.
  manager.reset();
  // Row 1 is the totals row, which a living manager would protect. With the manager gone the
  // toggle goes through, and the key below arrives unchanged.
  grid->UserToggleCheck(kChk, 1);
  EXPECT_EQ(grid->Cells(kChk, 1), "True");
  char key = 'x';
  grid->KeyPress(key);
  EXPECT_EQ(key, 'x');
}

TEST_F(GridManagerLoadTest, EmptyOrFailingStatementsLeaveAnEmptyGridSilently) {
  InsertRow("'001', '', 'a', 1, 1, 'False', 0");
  // Filling the grid first makes the later row count of 0 mean that old rows are removed, and not
  // merely that none were added.
  manager->LoadGrid(grid.get(), kSelectAll, {.AddTotalRow = true, .AddRowNumber = true});
  ASSERT_EQ(grid->RowCount(), 2);
  TakeCursors();
  // The last statement needs this second row. For 001 its case expression gives null and the row
  // reads well; for 002 the absolute value doesn't fit in 64 bits, so the error comes after one
  // row has been fetched.
  InsertRow("'002', '', 'b', 2, 1, 'False', 0");
  for (const char* sql : {"select code, hname, name, money, hmoney, chk, NumId from t where 1=0",
                          "select * from no_such_table", "this is no statement",
                          // Its second row cannot be read.
                          "select code, hname, name, money, hmoney, chk,"
                          " case when code = '002' then abs(-9223372036854775808) end as NumId"
                          " from t order by code"}) {
    SCOPED_TRACE(sql);
    manager->LoadGrid(grid.get(), sql, {.AddTotalRow = true, .AddRowNumber = true});
    EXPECT_EQ(grid->RowCount(), 0);
    // With no rows left there is no selection, which the grid reports as -1.
    EXPECT_EQ(grid->SelectedRow(), -1);
    EXPECT_FALSE(grid->Updating());
    const std::vector<TCursor> cursors = TakeCursors();
    ASSERT_FALSE(cursors.empty());
    EXPECT_EQ(cursors.back(), crDefault);
  }
  // Silent means that neither an exception nor a message box reports the failure.
  EXPECT_TRUE(host.Backend().MessageBoxes().empty());
}

TEST_F(GridManagerLoadTest, AMissingFieldLeavesItsColumnEmptyAndRaisesAfterTheRowsAreIn) {
  InsertRow("'001', 'h', 'a', 1, 1, 'False', 0");
  InsertRow("'002', 'i', 'b', 2, 1, 'True', 0");
  // The statement leaves out hname. As the definitions come from the program and not from a layout
  // file, the general database error is raised, and the rows already loaded stay in the grid.
  EXPECT_THROW(manager->LoadGrid(grid.get(),
                                 "select code, name, money, hmoney, chk, NumId from t"
                                 " order by code",
                                 {.AddTotalRow = true, .AddRowNumber = true}),
               EDatabaseError);
  EXPECT_FALSE(grid->Updating());
  EXPECT_EQ(TakeCursors().back(), crDefault);
  ASSERT_EQ(grid->RowCount(), 2);
  // The error comes before the totals are added and a row is selected, so the grid has just the
  // two data rows and no selection. Row numbers are already in place.
  EXPECT_FALSE(manager->HasTotalRow());
  EXPECT_EQ(grid->Cells(kCode, 1), "002");
  EXPECT_EQ(grid->Cells(kHiddenName, 1), "");
  EXPECT_EQ(grid->Cells(kName, 1), "b");
  EXPECT_EQ(grid->Cells(kChk, 1), "True");
  EXPECT_EQ(grid->Cells(kNumId, 1), "2");
  EXPECT_EQ(grid->SelectedRow(), -1);
}

TEST_F(GridManagerLoadTest, ExtraResultFieldsAreIgnoredAndFieldOrderDoesNotMatter) {
  InsertRow("'001', 'h', 'a', 4, 1, 'False', 0");
  // Cells are matched by field name, so the reversed order changes nothing, and the two fields
  // without a definition get no column.
  manager->LoadGrid(grid.get(),
                    "select NumId, chk, 'x' as extra, hmoney, money, name, hname, code, 5 as more"
                    " from t",
                    {.AddRowNumber = true});
  ASSERT_EQ(grid->RowCount(), 1);
  EXPECT_EQ(grid->Columns().Count(), 7);
  EXPECT_EQ(grid->Cells(kCode, 0), "001");
  EXPECT_EQ(grid->Cells(kMoney, 0), "4");
  // The table holds 0 here; the 1 is the row number.
  EXPECT_EQ(grid->Cells(kNumId, 0), "1");
}

TEST_F(GridManagerLoadTest, NeverWritesPastTheGridsColumns) {
  // A grid built elsewhere with fewer columns than the definitions.
  for (const char* name : {"code", "hname", "name"}) {
    auto* column = New<TNxTextColumn>(nullptr);
    column->SetName(name);
    grid->Columns().Add(column);
  }
  InsertRow("'001', 'h', 'a', 4, 1, 'False', 0");
  // Three columns are enough for the load to keep the grid as it is, although the manager has
  // seven definitions.
  manager->LoadGrid(grid.get(), kSelectAll, {.AddRowNumber = true});
  ASSERT_EQ(grid->Columns().Count(), 3);
  ASSERT_EQ(grid->RowCount(), 1);
  EXPECT_EQ(grid->Cells(0, 0), "001");
  // The row number goes into the grid's last column, whatever its name: here it replaces the name
  // "a".
  EXPECT_EQ(grid->Cells(2, 0), "1");
}

TEST_F(GridManagerLoadTest, RebuildsAGridOfFewerThanThreeColumnsOnly) {
  for (int count : {2, 3}) {
    SCOPED_TRACE(count);
    // Both passes share one grid, so the columns of the first must go before the second sets its
    // own count.
    grid->Columns().Clear();
    for (int i = 0; i < count; ++i) {
      auto* column = New<TNxTextColumn>(nullptr);
      column->SetName(i == 0 ? "code" : "name");
      grid->Columns().Add(column);
    }
    // Two columns are replaced by the seven defined ones, three are kept. The table is empty, so
    // this doesn't depend on any row being found.
    manager->LoadGrid(grid.get(), kSelectAll, {});
    EXPECT_EQ(grid->Columns().Count(), count == 2 ? 7 : 3);
  }
}

TEST_F(GridManagerLoadTest, ReadsCellsByFieldNameIgnoringCase) {
  InsertRow("'001', '', 'a', 1234.5, 1, 'False', 0");
  manager->LoadGrid(grid.get(), kSelectAll, {.AddTotalRow = true, .AddRowNumber = true});
  EXPECT_EQ(manager->GetCellText(grid.get(), 0, "CODE"), "001");
  EXPECT_EQ(manager->GetCellText(grid.get(), 0, "numid"), "1");
  EXPECT_EQ(manager->GetCellCurrency(grid.get(), 0, "Money"), StrToCurr("1234.5"));
  // Row 1 is the totals row; with a single data row its sum equals that row's amount.
  EXPECT_EQ(manager->GetCellCurrency(grid.get(), 1, "money"), StrToCurr("1234.5"));
  // An unknown field name and a row past the end raise the same error instead of giving an empty
  // text. Rows 0 and 1 exist here, so 2 is the first one outside.
  EXPECT_THROW(manager->GetCellText(grid.get(), 0, "nosuch"), EListError);
  EXPECT_THROW(manager->GetCellText(grid.get(), 2, "code"), EListError);
  // The totals row's code cell is empty, the name cell holds the caption.
  EXPECT_THROW(manager->GetCellCurrency(grid.get(), 1, "code"), EConvertError);
  // The caption is no number, and the conversion reports that instead of returning zero.
  EXPECT_THROW(manager->GetCellCurrency(grid.get(), 1, "name"), EConvertError);
}

TEST(FieldTypeCodesTest, KeepKnownCodesAndMapOthers) {
  struct Case {
    int32_t in;
    uint8_t fieldType;
    uint8_t dataType;
  };
  // Unknown codes become field type 0 and data kind 1. The value 256 shows that the check comes
  // before narrowing: cut to eight bits it would be 0, and the data kind would wrongly be 0
  // instead of 1.
  for (const Case& c : {Case{-1, 0, 1}, Case{0, 0, 0}, Case{2, 2, 2}, Case{3, 3, 3}, Case{4, 0, 1},
                        Case{256, 0, 1}}) {
    EXPECT_EQ(IntToFieldType(c.in), c.fieldType) << c.in;
    EXPECT_EQ(IntToFieldDataType(c.in), c.dataType) << c.in;
  }
}

}  // namespace
