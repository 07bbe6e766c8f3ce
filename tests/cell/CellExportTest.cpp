// The spreadsheet control driven the way the grid export drives it, with the
// written file read back by xlrd.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "XlsReadBack.h"
#include "platform/cell/Cell.h"

namespace {

// Builds sheets as the export does, saves them and compares what ReadXlsFile finds with the
// expected cells, merges, widths and lines. FillSheet must run before FinishWithTitle, which uses
// the columns and rows it leaves behind; CellExport holds the one control and path that a test's
// SaveAndRead uses, so a second export within a test meets the state of the first. Control calls
// take column before row, whereas file cells are keyed row first and file merges list first row,
// last row, first column, last column.
constexpr int kThin = 1;
constexpr int kBlackPalette = 8;
// Each code adds 32, vertical centring, to a horizontal part: 4 centre, 2 right, 1 left, as the
// alignment test's expected values show.
constexpr int kAlignTitle = 36, kAlignNumber = 34, kAlignEdge = 33;

struct GridColumn {
  std::string caption;
  bool number;
  int width;  // pixels
};

using GridRow = std::vector<std::string>;  // a number column holds its value as text

// The export's sheet building: headings in row 2, the rows below them.
void FillSheet(TCell& cell, const std::vector<GridColumn>& columns,
               const std::vector<GridRow>& rows) {
  // Shrinking to no columns drops what an earlier export left, and three rows put the headings at
  // Rows() - 1 = 2, below title row 0 and row 1.
  cell.SetRows(3);
  cell.SetCols(0);
  for (const auto& column : columns) {
    // The column must exist before its caption is written, since a cell outside the sheet raises
    // EListError.
    cell.SetCols(cell.Cols() + 1);
    cell.PutCellText(cell.Cols() - 1, cell.Rows() - 1, column.caption);
    cell.PutCellAlign(cell.Cols() - 1, cell.Rows() - 1, kAlignTitle);
  }
  for (const auto& row : rows) {
    cell.SetRows(cell.Rows() + 1);
    for (size_t c = 0; c < columns.size(); ++c) {
      const int col = static_cast<int>(c);
      if (columns[c].number) {
        // stod throws on text that is no number, so a number column needs a figure in every row,
        // the total included.
        cell.PutCellNumber(col, cell.Rows() - 1, std::stod(row[c]));
        cell.PutCellAlign(col, cell.Rows() - 1, kAlignNumber);
      } else {
        cell.PutCellText(col, cell.Rows() - 1, row[c]);
      }
    }
  }
}

// The export's finish without a layout file: widths, merged title, margins, lines.
void FinishWithTitle(TCell& cell, const std::vector<GridColumn>& columns,
                     const std::string& title) {
  for (size_t c = 0; c < columns.size(); ++c)
    cell.PutColWidth(static_cast<int>(c), columns[c].width + 50);
  // The title covers row 0 from the first to the last column; its text, alignment and font then go
  // to the block's top left cell.
  cell.MergeRange(0, 0, cell.Cols() - 1, 0);
  cell.PutCellText(0, 0, title);
  cell.PutCellAlign(0, 0, kAlignTitle);
  cell.PutCellFont(0, 0, 18, 1, "");
  // Adds to the current height, so the row must be back at its default of 18 by now: 18 + 8 = 26
  // pixels.
  cell.PutRowHeight(0, cell.GetRowHeight(0) + 8);
  cell.PutPageMargins(15, 15, 15, 15);
  // Corners are column 0, row 2 and the last cell, which leaves the title and row 1 unruled; then
  // come line kind 0, style 1 and black.
  cell.DrawRangeLines(0, 2, cell.Cols() - 1, cell.Rows() - 1, 0, 1, 0x000000);
}

const std::vector<GridColumn> kDivisionColumns{{"序号", false, 40},
                                               {"单位名称", false, 150},
                                               {"金额（万元）", true, 100},
                                               {"选择", false, 30}};
const std::vector<GridRow> kDivisionRows{{"1", "市教育局", "1234.5678", "是"},
                                         {"2", "市财政局（本级）", "0.0001", "否"},
                                         {"", "合计", "1234.5679", ""}};
const char kTitle[] = "已划分预算指标Excel格式";

class CellExport : public ::testing::Test {
 protected:
  TOwned<TCell> cell{New<TCell>(nullptr)};
  const TTempPath path{"sheet.xls"};

  XlsFileFacts SaveAndRead() {
    cell->SaveSheetFile(path);
    return ReadXlsFile(path);
  }
};

TEST_F(CellExport, GridWithTitleReadsBackWithValuesMergesWidthsAndLines) {
  FillSheet(*cell, kDivisionColumns, kDivisionRows);
  FinishWithTitle(*cell, kDivisionColumns, kTitle);

  const XlsFileFacts file = SaveAndRead();

  EXPECT_EQ(file.rowCount, 6);
  EXPECT_EQ(file.colCount, 4);
  ASSERT_EQ(file.merges.size(), 1u);
  EXPECT_EQ(file.merges[0], (std::array<int, 4>{0, 0, 0, 3}));

  const XlsCellFacts& title = file.cells.at({0, 0});
  EXPECT_EQ(title.text, kTitle);
  EXPECT_EQ(title.fontPoints, 18);
  EXPECT_TRUE(title.bold);
  EXPECT_EQ(title.hAlign, 2);
  EXPECT_EQ(title.vAlign, 1);
  EXPECT_EQ(title.borders, (std::array<int, 4>{0, 0, 0, 0}));
  EXPECT_EQ(file.rowHeights.at(0), (18 + 8) * 15);

  for (int c = 0; c < 4; ++c) {
    const XlsCellFacts& heading = file.cells.at({2, c});
    EXPECT_EQ(heading.text, kDivisionColumns[c].caption);
    EXPECT_EQ(heading.hAlign, 2) << c;
    EXPECT_EQ(heading.fontName, "宋体");
    EXPECT_EQ(heading.fontPoints, 10);
    EXPECT_FALSE(heading.bold);
  }
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 4; ++c) {
      const XlsCellFacts& got = file.cells.at({3 + r, c});
      const std::string& expected = kDivisionRows[r][c];
      if (kDivisionColumns[c].number) {
        EXPECT_EQ(got.kind, "number") << r << "," << c;
        // Compared exactly, so the file may not round 1234.5678 or 0.0001.
        EXPECT_EQ(got.number, std::stod(expected));
        EXPECT_EQ(got.hAlign, 3);
        EXPECT_EQ(got.vAlign, 1);
      } else {
        // The total row's empty texts are included: they must come back as text cells, not go
        // missing.
        EXPECT_EQ(got.kind, "text") << r << "," << c;
        EXPECT_EQ(got.text, expected);
      }
    }
  }
  // Lines cover the headings and the grid rows, every edge thin and black.
  for (int r = 2; r < 6; ++r) {
    for (int c = 0; c < 4; ++c) {
      EXPECT_EQ(file.cells.at({r, c}).borders, (std::array<int, 4>{kThin, kThin, kThin, kThin}))
          << r << "," << c;
      EXPECT_EQ(file.cells.at({r, c}).borderColour, kBlackPalette);
    }
  }
  // Pixels + 50, in 1/256 of the 7-pixel digit width.
  EXPECT_EQ(file.colWidths, (std::map<int, int>{{0, 3291}, {1, 7314}, {2, 5486}, {3, 2926}}));
  // Margins are set in millimetres and read in inches: 15 / 25.4 is about 0.59.
  for (const char* side : {"left", "right", "top", "bottom"})
    EXPECT_NEAR(file.margins.at(side), 15 / 25.4, 1e-9) << side;
  EXPECT_TRUE(file.extSstConsistent);
}

TEST_F(CellExport, EdgeLinesUseDefaultWidthsAndFontAndStopAboveTheBottomLine) {
  FillSheet(*cell, kDivisionColumns, kDivisionRows);
  // The layout-file path: edge lines in row 1 and one new bottom row.
  cell->MergeRange(0, 1, cell->Cols() - 1, 1);
  // Rows go from 6 to 7, so the merged bottom line is row 6 and the last grid row is 5.
  cell->SetRows(cell->Rows() + 1);
  cell->MergeRange(0, cell->Rows() - 1, cell->Cols() - 1, cell->Rows() - 1);
  int total = 0;
  for (int c = 0; c < cell->Cols(); ++c) {
    int width = -1;
    EXPECT_TRUE(cell->GetColWidth(c, width));
    total += width;
  }
  // Starts from values that cannot be right, so a call that sets nothing fails the checks.
  int size = 0, style = -1;
  std::string face;
  cell->GetCellFont(0, 1, size, style, face);
  EXPECT_EQ(total, 4 * 64);
  EXPECT_EQ(size, 10);
  EXPECT_EQ(style, 0);
  EXPECT_EQ(face, "宋体");
  cell->PutCellText(0, 1, "单位：万元    制表日期");
  cell->PutCellAlign(0, 1, kAlignEdge);
  cell->PutCellFont(0, 1, size, 0, "");
  cell->PutCellText(0, cell->Rows() - 1, "审核人");
  cell->PutCellFont(0, cell->Rows() - 1, size, 0, "");
  cell->PutCellAlign(0, cell->Rows() - 1, kAlignNumber);
  // Rows() - 2 = 5 ends the lines at the last grid row, leaving the bottom line bare.
  cell->DrawRangeLines(0, 2, cell->Cols() - 1, cell->Rows() - 2, 0, 1, 0);

  const XlsFileFacts file = SaveAndRead();

  EXPECT_EQ(file.merges, (std::vector<std::array<int, 4>>{{1, 1, 0, 3}, {6, 6, 0, 3}}));
  EXPECT_EQ(file.cells.at({1, 0}).text, "单位：万元    制表日期");
  EXPECT_EQ(file.cells.at({1, 0}).hAlign, 1);
  EXPECT_EQ(file.cells.at({6, 0}).text, "审核人");
  EXPECT_EQ(file.cells.at({6, 0}).hAlign, 3);
  EXPECT_EQ(file.cells.at({5, 3}).borders[3], kThin);
  EXPECT_EQ(file.cells.at({6, 0}).borders, (std::array<int, 4>{0, 0, 0, 0}));
  // Nothing was written to the title row, so it has no cell.
  EXPECT_FALSE(file.cells.contains({0, 0}));
  EXPECT_TRUE(file.rowHeights.empty());
}

// Each export starts again from three rows and no column: nothing of the
// previous export may remain, and the title row must not grow each time.
TEST_F(CellExport, SecondExportOfASmallerGridLeavesNothingOfTheFirst) {
  FillSheet(*cell, kDivisionColumns, kDivisionRows);
  FinishWithTitle(*cell, kDivisionColumns, kTitle);
  cell->SaveSheetFile(path);

  const std::vector<GridColumn> columns{{"项目", false, 80}, {"金额", true, 60}};
  FillSheet(*cell, columns, {{"办公经费", "12.5"}});
  FinishWithTitle(*cell, columns, "第二次");
  const XlsFileFacts file = SaveAndRead();

  EXPECT_EQ(file.rowCount, 4);
  EXPECT_EQ(file.colCount, 2);
  EXPECT_EQ(file.merges, (std::vector<std::array<int, 4>>{{0, 0, 0, 1}}));
  EXPECT_EQ(file.cells.at({0, 0}).text, "第二次");
  EXPECT_EQ(file.cells.at({3, 1}).number, 12.5);
  // Had the first title height survived, this would be (26 + 8) * 15 = 510 instead of 390.
  EXPECT_EQ(file.rowHeights.at(0), (18 + 8) * 15);
  EXPECT_EQ(file.colWidths.size(), 2u);
  for (const auto& [key, facts] : file.cells) EXPECT_LT(key.second, 2) << key.first;
}

TEST_F(CellExport, AlignmentCodesMapToTheNearestAlignment) {
  struct Case {
    int code, hAlign, vAlign;
  };
  // Code 0 and the contradictory 3 (left plus right) fall back to horizontal 0, general, and, with
  // no vertical part, to 2, bottom.
  const std::vector<Case> cases{{33, 1, 1},    {34, 3, 1},     {36, 2, 1}, {0, 0, 2},
                                {1 + 8, 1, 0}, {4 + 16, 2, 2}, {3, 0, 2}};
  cell->SetRows(1);
  cell->SetCols(static_cast<int>(cases.size()));
  for (size_t i = 0; i < cases.size(); ++i) {
    cell->PutCellText(static_cast<int>(i), 0, "x");
    cell->PutCellAlign(static_cast<int>(i), 0, cases[i].code);
  }
  const XlsFileFacts file = SaveAndRead();
  for (size_t i = 0; i < cases.size(); ++i) {
    const XlsCellFacts& got = file.cells.at({0, static_cast<int>(i)});
    EXPECT_EQ(got.hAlign, cases[i].hAlign) << "code " << cases[i].code;
    EXPECT_EQ(got.vAlign, cases[i].vAlign) << "code " << cases[i].code;
  }
}

TEST_F(CellExport, LaterMergeReplacesTheBlocksItOverlapsAndSingleCellsMergeNothing) {
  cell->SetRows(4);
  cell->SetCols(4);
  cell->MergeRange(0, 0, 1, 1);
  cell->MergeRange(2, 2, 3, 3);
  cell->MergeRange(1, 1, 2, 1);  // overlaps the first block only
  cell->MergeRange(3, 0, 3, 0);
  // The third merge shares column 1, row 1 with the first block, which disappears whole; the
  // untouched block stays ahead of the newcomer, and the single cell adds nothing.
  EXPECT_EQ(SaveAndRead().merges, (std::vector<std::array<int, 4>>{{2, 3, 2, 3}, {1, 1, 1, 2}}));
}

// Many distinct texts, one far longer than a record: the shared string table
// spans CONTINUE records and splits strings inside their characters.
TEST_F(CellExport, LongSharedStringTableReadsBackExactly) {
  std::vector<std::string> texts;
  for (int i = 0; i < 3000; ++i) {
    // The leading number keeps the 3000 texts distinct, while up to 40 pieces of two-character
    // ASCII or Chinese vary the lengths and so the places where records break.
    std::string text = std::to_string(i) + "号";
    for (int k = 0; k < i % 41; ++k) text += (k % 2 ? "预算" : "ab");
    texts.push_back(text);
  }
  std::string huge;
  // 20000 characters stay under the 32767 limit but need 40000 bytes in UTF-16, several records'
  // worth.
  for (int k = 0; k < 20000; ++k) huge += "指";
  texts.push_back(huge);
  texts.push_back(texts[7]);  // a repeated text is shared

  cell->SetCols(1);
  cell->SetRows(static_cast<int>(texts.size()));
  for (size_t r = 0; r < texts.size(); ++r) cell->PutCellText(0, static_cast<int>(r), texts[r]);
  const XlsFileFacts file = SaveAndRead();

  ASSERT_EQ(file.rowCount, static_cast<int>(texts.size()));
  for (size_t r = 0; r < texts.size(); ++r)
    ASSERT_EQ(file.cells.at({static_cast<int>(r), 0}).text, texts[r]) << "row " << r;
  EXPECT_TRUE(file.extSstConsistent);
}

}  // namespace
