#include "controls/gunGridSheet.h"

#include <algorithm>
#include <cstdint>

#include "platform/cell/Cell.h"
#include "platform/grid/NxColumnClasses.h"
#include "platform/grid/NxGrid.h"
#include "platform/rtl/Text.h"

namespace {
// The control's alignment codes.
constexpr int kAlignTopLine = 33;
constexpr int kAlignNumber = 34;
constexpr int kAlignCentred = 36;
constexpr int kTitleFontSize = 18;
constexpr int kTitleFontStyle = 1;
constexpr int kPlainFontStyle = 0;
constexpr int kTitleExtraHeight = 8;
constexpr int kExtraColumnWidth = 50;
constexpr short kPageMargin = 15;
constexpr int kEveryEdge = 0;
constexpr int kThinLine = 1;
constexpr int kBlack = 0;

// The width of a text in the 8-bit system code page: one for an ASCII
// character, two for any other (a Chinese character in GBK).
int CodePageLength(const std::string& text) {
  int length = 0;
  for (unsigned char byte : text) {
    if (byte < 0x80)
      ++length;
    else if (byte >= 0xC0)
      length += 2;
  }
  return length;
}

// Left, centre and right texts spread over a line of `chars` characters.
std::string SpreadLine(const std::string& left, const std::string& centre, const std::string& right,
                       int chars) {
  const int pad =
      (chars - (CodePageLength(left) + CodePageLength(centre) + CodePageLength(right))) / 2;
  const std::string blanks(pad > 0 ? static_cast<size_t>(pad) : 0, ' ');
  return left + blanks + centre + blanks + right;
}

// A grid column's width in the sheet: 50 pixels wider, counted without
// overflow for a width near the integer's limit (the sheet then keeps its
// widest).
int SheetColumnWidth(int gridWidth) {
  return static_cast<int>(std::min<int64_t>(int64_t{gridWidth} + kExtraColumnWidth, INT32_MAX));
}

void WriteGridCell(TCell& cell, const TNextGrid& grid, int c, int r, int col, int row) {
  const TNxCustomColumn* column = grid.Columns().Item(c);
  if (column->InheritsFrom(TNxNumberColumn::StaticClass())) {
    cell.PutCellNumber(col, row, grid.CellAsFloat(c, r));
    cell.PutCellAlign(col, row, kAlignNumber);
  } else if (column->InheritsFrom(TNxCheckBoxColumn::StaticClass())) {
    cell.PutCellText(col, row, grid.CellAsBoolean(c, r) ? "是" : "否");
  } else {
    cell.PutCellText(col, row, grid.Cells(c, r));
  }
}
}  // namespace

void FillSheetFromGrid(TCell& Cell, const TNextGrid& Grid, int StartCol, int StartRow) {
  const int columns = Grid.Columns().Count();
  // Shrinking first drops what an earlier export left in the sheet.
  Cell.SetRows(StartRow);
  Cell.SetCols(StartCol);
  Cell.SetRows(StartRow + Grid.RowCount());
  Cell.SetCols(StartCol + columns);
  for (int c = 0; c < columns; ++c) {
    Cell.PutCellText(StartCol + c, StartRow - 1, Grid.Columns().Item(c)->Header().Caption());
    Cell.PutCellAlign(StartCol + c, StartRow - 1, kAlignCentred);
  }
  for (int r = 0; r < Grid.RowCount(); ++r)
    for (int c = 0; c < columns; ++c) WriteGridCell(Cell, Grid, c, r, StartCol + c, StartRow + r);
}

void WriteSheetTitle(TCell& Cell, const TNextGrid& Grid, const std::string& Title) {
  // Each shown column keeps its own width; hidden ones keep the sheet's.
  for (int c = 0; c < Grid.Columns().Count() && c < Cell.Cols(); ++c) {
    const TNxCustomColumn* column = Grid.Columns().Item(c);
    if (column->Visible()) Cell.PutColWidth(c, SheetColumnWidth(column->Width()));
  }
  Cell.MergeRange(0, 0, Cell.Cols() - 1, 0);
  Cell.PutCellText(0, 0, Title);
  Cell.PutCellAlign(0, 0, kAlignCentred);
  Cell.PutCellFont(0, 0, kTitleFontSize, kTitleFontStyle, "");
  Cell.PutRowHeight(0, Cell.GetRowHeight(0) + kTitleExtraHeight);
  Cell.PutPageMargins(kPageMargin, kPageMargin, kPageMargin, kPageMargin);
}

void WriteSheetEdgeRows(TCell& Cell, const TEdgeTexts& Texts) {
  const int lastCol = Cell.Cols() - 1;
  Cell.MergeRange(0, 1, lastCol, 1);
  Cell.SetRows(Cell.Rows() + 1);
  const int bottomRow = Cell.Rows() - 1;
  Cell.MergeRange(0, bottomRow, lastCol, bottomRow);
  int lineWidth = 0;
  for (int c = 0; c <= lastCol; ++c) {
    int width = 0;
    Cell.GetColWidth(c, width);
    lineWidth += width;
  }
  int size = 0;
  int style = 0;
  std::string face;
  Cell.GetCellFont(0, 1, size, style, face);
  const int chars = size + 2 > 0 ? lineWidth / (size + 2) : 0;

  Cell.PutCellText(0, 1, SpreadLine(Texts.TopLeft, Texts.TopCenter, Texts.TopRight, chars));
  Cell.PutCellAlign(0, 1, kAlignTopLine);
  Cell.PutCellFont(0, 1, size, kPlainFontStyle, "");

  Cell.PutCellText(
      0, bottomRow,
      Trim(SpreadLine(Texts.BottomLeft, Texts.BottomCenter, Texts.BottomRight, chars)));
  Cell.PutCellFont(0, bottomRow, size, kPlainFontStyle, "");
  Cell.PutCellAlign(0, bottomRow, kAlignNumber);
}

void DrawSheetLines(TCell& Cell, int FirstRow, int LastRow) {
  Cell.DrawRangeLines(0, FirstRow, Cell.Cols() - 1, LastRow, kEveryEdge, kThinLine, kBlack);
}
