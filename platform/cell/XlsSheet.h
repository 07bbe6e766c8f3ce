// The in-memory model of one worksheet: a grid of cells of a fixed size,
// each holding a text, a number or nothing, with its own format; column
// widths, row heights, merged blocks and page margins.
//
// Units: column widths and row heights in screen pixels at 96 dpi, font
// sizes in points, margins in inches, colours as 0xRRGGBB.
#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <variant>
#include <vector>

enum class XlsHAlign { General, Left, Centre, Right };
enum class XlsVAlign { Top, Centre, Bottom };

struct XlsFont {
  std::string name = "宋体";
  int points = 10;
  bool bold = false;
  auto operator<=>(const XlsFont&) const = default;
};

struct XlsBorder {
  int style = 0;  // BIFF8 line style: 0 none, 1 thin, 2 medium ... 13
  uint32_t colour = 0x000000;
  auto operator<=>(const XlsBorder&) const = default;
};

struct XlsCellFormat {
  XlsFont font;
  XlsHAlign hAlign = XlsHAlign::General;
  XlsVAlign vAlign = XlsVAlign::Bottom;
  XlsBorder left, right, top, bottom;
  auto operator<=>(const XlsCellFormat&) const = default;
};

using XlsValue = std::variant<std::monostate, std::string, double>;

struct XlsCell {
  XlsValue value;
  XlsCellFormat format;
};

struct XlsRange {
  int firstCol = 0, firstRow = 0, lastCol = 0, lastRow = 0;
  bool Overlaps(const XlsRange& other) const;
};

struct XlsMargins {
  double left = 0.75, top = 1.0, right = 0.75, bottom = 1.0;
};

class XlsSheet {
 public:
  // The format's limits: 256 columns, 65536 rows, 32767 characters a cell.
  static constexpr int kMaxCols = 256;
  static constexpr int kMaxRows = 65536;
  static constexpr size_t kMaxTextLength = 32767;
  static constexpr int kDefaultColWidth = 64;
  static constexpr int kDefaultRowHeight = 18;
  // Widths and heights in pixels. The widest column the format holds is 255
  // characters of 7 pixels; the highest row 8190 twips, 15 to the pixel.
  static constexpr int kPixelsPerCharacter = 7;
  static constexpr int kMaxColWidth = 255 * kPixelsPerCharacter;
  static constexpr int kTwipsPerPixel = 15;
  static constexpr int kMaxRowHeight = 8190 / kTwipsPerPixel;

  int ColCount() const { return colCount_; }
  int RowCount() const { return rowCount_; }
  // Drops every cell, width, height and merged block outside the new size;
  // a sheet without columns or rows keeps nothing at all.
  void Resize(int colCount, int rowCount);

  // Cells keyed by (row, column), so iteration runs row by row.
  using CellMap = std::map<std::pair<int, int>, XlsCell>;
  const CellMap& Cells() const { return cells_; }
  // The cell at (col, row), or an empty default cell.
  const XlsCell& CellAt(int col, int row) const;
  XlsCell& EditCell(int col, int row);
  void SetText(int col, int row, const std::string& text);
  void SetNumber(int col, int row, double value);

  // A width or height beyond the format's largest is kept as the largest;
  // a negative one raises.
  int ColWidth(int col) const;
  void SetColWidth(int col, int width);
  int RowHeight(int row) const;
  void SetRowHeight(int row, int height);
  const std::map<int, int>& RowHeights() const { return rowHeights_; }

  // A new block replaces the blocks it overlaps; a single cell merges nothing.
  void Merge(const XlsRange& range);
  const std::vector<XlsRange>& Merges() const { return merges_; }

  // Raises unless the block lies inside the sheet with its first corner
  // above and left of its last.
  void CheckRange(const XlsRange& range) const;

  const XlsMargins& Margins() const { return margins_; }
  void SetMargins(const XlsMargins& margins) { margins_ = margins; }

 private:
  void CheckCell(int col, int row) const;
  void CheckCol(int col) const;
  void CheckRow(int row) const;

  int colCount_ = 0;
  int rowCount_ = 0;
  CellMap cells_;
  std::map<int, int> colWidths_;
  std::map<int, int> rowHeights_;
  std::vector<XlsRange> merges_;
  XlsMargins margins_;
};
