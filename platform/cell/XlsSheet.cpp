/*
 * Stores the sheet sparsely: cells, widths and heights enter their maps only when set, and the
 * getters answer a default for the rest. Positions are checked against the current size before
 * use, and Resize erases what falls outside a new size, so stored keys lie inside the grid. The
 * setters check their arguments before they store, so a rejected call leaves the sheet as it was.
 */
#include "platform/cell/XlsSheet.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"

// Both corners belong to a block: columns 0 to 2 and 2 to 3 overlap if their rows do, 0 to 1 and 2
// to 3 do not.
bool XlsRange::Overlaps(const XlsRange& other) const {
  return firstCol <= other.lastCol && other.firstCol <= lastCol && firstRow <= other.lastRow &&
         other.firstRow <= lastRow;
}

void XlsSheet::Resize(int colCount, int rowCount) {
  if (colCount < 0 || colCount > kMaxCols)
    throw EInvalidOperation("列数 " + std::to_string(colCount) + " 超出范围（0 到 256）");
  if (rowCount < 0 || rowCount > kMaxRows)
    throw EInvalidOperation("行数 " + std::to_string(rowCount) + " 超出范围（0 到 65536）");
  // Without columns or rows the sheet holds no cell, so nothing is kept.
  const bool empty = colCount == 0 || rowCount == 0;
  // At 5 columns and 0 rows both kept counts are 0, so the column widths go too, although the size
  // is still recorded as 5 by 0.
  const int keptCols = empty ? 0 : colCount;
  const int keptRows = empty ? 0 : rowCount;
  std::erase_if(cells_, [&](const auto& cell) {
    const auto& [row, col] = cell.first;
    return row >= keptRows || col >= keptCols;
  });
  std::erase_if(colWidths_, [&](const auto& width) { return width.first >= keptCols; });
  std::erase_if(rowHeights_, [&](const auto& height) { return height.first >= keptRows; });
  // A block that crosses the new edge is dropped whole, not trimmed.
  std::erase_if(merges_,
                [&](const XlsRange& r) { return r.lastCol >= keptCols || r.lastRow >= keptRows; });
  colCount_ = colCount;
  rowCount_ = rowCount;
}

const XlsCell& XlsSheet::CellAt(int col, int row) const {
  // One shared object stands for all missing cells, so reading adds nothing to the map.
  static const XlsCell empty;
  CheckCell(col, row);
  const auto it = cells_.find({row, col});
  return it == cells_.end() ? empty : it->second;
}

// Creates a missing cell. The reference survives the adding of other cells but not a Resize that
// drops this one. Values written through it bypass the checks of SetText and SetNumber.
XlsCell& XlsSheet::EditCell(int col, int row) {
  CheckCell(col, row);
  return cells_[{row, col}];
}

void XlsSheet::SetText(int col, int row, const std::string& text) {
  // A UTF-8 text never has fewer bytes than UTF-16 units, so only long ones need converting.
  if (text.size() > kMaxTextLength && Utf8ToUtf16(text).size() > kMaxTextLength)
    throw EInvalidOperation("单元格文本过长（最多 32767 个字符）");
  // Replaces only the value; the cell keeps its format.
  EditCell(col, row).value = text;
}

void XlsSheet::SetNumber(int col, int row, double value) {
  if (!std::isfinite(value)) throw EInvalidOperation("单元格数值无效（不是有限的数）");
  EditCell(col, row).value = value;
}

int XlsSheet::ColWidth(int col) const {
  CheckCol(col);
  const auto it = colWidths_.find(col);
  return it == colWidths_.end() ? kDefaultColWidth : it->second;
}

void XlsSheet::SetColWidth(int col, int width) {
  CheckCol(col);
  if (width < 0) throw EInvalidOperation("列宽不能为负数");
  colWidths_[col] = std::min(width, kMaxColWidth);
}

int XlsSheet::RowHeight(int row) const {
  CheckRow(row);
  const auto it = rowHeights_.find(row);
  return it == rowHeights_.end() ? kDefaultRowHeight : it->second;
}

void XlsSheet::SetRowHeight(int row, int height) {
  CheckRow(row);
  if (height < 0) throw EInvalidOperation("行高不能为负数");
  // The cap is 8190 / 15 = 546 pixels.
  rowHeights_[row] = std::min(height, kMaxRowHeight);
}

void XlsSheet::Merge(const XlsRange& range) {
  CheckRange(range);
  // Returns before the erase below, so a single cell inside a merged block leaves that block in
  // place.
  if (range.firstCol == range.lastCol && range.firstRow == range.lastRow) return;
  std::erase_if(merges_, [&](const XlsRange& r) { return r.Overlaps(range); });
  merges_.push_back(range);
}

void XlsSheet::CheckRange(const XlsRange& range) const {
  CheckCell(range.firstCol, range.firstRow);
  CheckCell(range.lastCol, range.lastRow);
  if (range.firstCol > range.lastCol || range.firstRow > range.lastRow)
    throw EInvalidOperation("区域的起点在终点之后");
}

void XlsSheet::CheckCell(int col, int row) const {
  CheckCol(col);
  CheckRow(row);
}

// A new sheet has no columns or rows, so every index raises until Resize has been called.
void XlsSheet::CheckCol(int col) const {
  if (col < 0 || col >= colCount_)
    throw EListError("列号 " + std::to_string(col) + " 超出表格范围（共 " +
                     std::to_string(colCount_) + " 列）");
}

void XlsSheet::CheckRow(int row) const {
  if (row < 0 || row >= rowCount_)
    throw EListError("行号 " + std::to_string(row) + " 超出表格范围（共 " +
                     std::to_string(rowCount_) + " 行）");
}
