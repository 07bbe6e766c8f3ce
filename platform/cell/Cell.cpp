/*
 * Translates the control's codes and units into the formats, sizes and margins of the one sheet
 * that workbook_ holds. Edits change that sheet in memory, and SaveSheetFile writes it out. Where
 * a method checks its arguments itself, it does so before it touches a cell, so a refused call
 * leaves the formats as they were.
 */
#include "platform/cell/Cell.h"

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Utf8.h"

QS_IMPLEMENT_COMPONENT(TCell, TComponent, {})

namespace {

constexpr int kBoldStyle = 1;
constexpr int kMaxFontSize = 409;
constexpr int kMaxLineStyle = 13;
constexpr int kAllLines = 0;
constexpr double kMillimetresPerInch = 25.4;

XlsHAlign HorizontalAlign(int code) {
  // The low three bits hold the horizontal part: 36 is 32 + 4, which leaves 4, centred. A mix such
  // as 3 matches no case and falls back to general.
  switch (code & 0x07) {
    case 1:
      return XlsHAlign::Left;
    case 2:
      return XlsHAlign::Right;
    case 4:
      return XlsHAlign::Centre;
    default:
      return XlsHAlign::General;
  }
}

XlsVAlign VerticalAlign(int code) {
  // The next three bits hold the vertical part: 36 leaves 32, centred. Code 16 and a missing part
  // both end at the bottom.
  switch (code & 0x38) {
    case 8:
      return XlsVAlign::Top;
    case 32:
      return XlsVAlign::Centre;
    default:
      return XlsVAlign::Bottom;
  }
}

// A Windows colour value 0x00BBGGRR as 0xRRGGBB.
uint32_t ColorRefToRgb(int color) {
  if (color < 0 || color > 0xFFFFFF)
    throw EInvalidOperation("颜色值无效：" + std::to_string(color));
  const auto value = static_cast<uint32_t>(color);
  // Swaps the outer bytes and keeps green in place: 0x0000FF, red in Windows order, becomes
  // 0xFF0000.
  return (value & 0xFF) << 16 | (value & 0xFF00) | (value >> 16);
}

}  // namespace

TCell::TCell(TComponent* owner) : TComponent(owner) {}

void TCell::SetCols(int value) { workbook_.Sheet().Resize(value, Rows()); }

void TCell::SetRows(int value) { workbook_.Sheet().Resize(Cols(), value); }

void TCell::PutCellText(int Col, int Row, const std::string& Text) {
  workbook_.Sheet().SetText(Col, Row, Text);
}

void TCell::PutCellNumber(int Col, int Row, double Value) {
  workbook_.Sheet().SetNumber(Col, Row, Value);
}

void TCell::PutCellAlign(int Col, int Row, int Code) {
  XlsCellFormat& format = workbook_.Sheet().EditCell(Col, Row).format;
  format.hAlign = HorizontalAlign(Code);
  format.vAlign = VerticalAlign(Code);
}

void TCell::PutCellFont(int Col, int Row, int Size, int Style, const std::string& Face) {
  if (Size < 1 || Size > kMaxFontSize)
    throw EInvalidOperation("字号 " + std::to_string(Size) + " 超出范围（1 到 409）");
  // The length counts UTF-16 units rather than UTF-8 bytes, and 255 is the most an 8-bit character
  // count can hold.
  if (Utf8ToUtf16(Face).size() > 255) throw EInvalidOperation("字体名称过长");
  XlsFont& font = workbook_.Sheet().EditCell(Col, Row).format.font;
  // Size and bold are replaced on each call, so a call meant to change just the face must pass the
  // current values, which GetCellFont supplies.
  font.points = Size;
  font.bold = (Style & kBoldStyle) != 0;
  if (!Face.empty()) font.name = Face;
}

short TCell::GetCellFont(int Col, int Row, int& Size, int& Style, std::string& Face) const {
  const XlsFont& font = workbook_.Sheet().CellAt(Col, Row).format.font;
  Size = font.points;
  Style = font.bold ? kBoldStyle : 0;
  Face = font.name;
  return 1;
}

bool TCell::GetColWidth(int Col, int& Width) const {
  Width = workbook_.Sheet().ColWidth(Col);
  return true;
}

void TCell::PutColWidth(int Col, int Width) { workbook_.Sheet().SetColWidth(Col, Width); }

void TCell::MergeRange(int Col1, int Row1, int Col2, int Row2) {
  workbook_.Sheet().Merge({Col1, Row1, Col2, Row2});
}

void TCell::DrawRangeLines(int Col1, int Row1, int Col2, int Row2, int Line1, int Line2,
                           int Color) {
  if (Line1 != kAllLines) throw EInvalidOperation("不支持的画线方式：" + std::to_string(Line1));
  if (Line2 < 0 || Line2 > kMaxLineStyle)
    throw EInvalidOperation("不支持的线型：" + std::to_string(Line2));
  const XlsBorder border{Line2, ColorRefToRgb(Color)};
  XlsSheet& sheet = workbook_.Sheet();
  // The whole block is checked before the first cell changes, so a bad range does not leave lines
  // half drawn.
  sheet.CheckRange({Col1, Row1, Col2, Row2});
  for (int row = Row1; row <= Row2; ++row) {
    for (int col = Col1; col <= Col2; ++col) {
      XlsCellFormat& format = sheet.EditCell(col, row).format;
      // Overwrites all four edges, so style 0 removes lines drawn earlier. Neighbouring cells each
      // store their shared edge.
      format.left = format.right = format.top = format.bottom = border;
    }
  }
}

int TCell::GetRowHeight(int Row) const { return workbook_.Sheet().RowHeight(Row); }

void TCell::PutRowHeight(int Row, int Height) { workbook_.Sheet().SetRowHeight(Row, Height); }

void TCell::PutPageMargins(short Left, short Top, short Right, short Bottom) {
  if (Left < 0 || Top < 0 || Right < 0 || Bottom < 0) throw EInvalidOperation("页边距不能为负数");
  // The sheet takes inches: 25 millimetres become about 0.98.
  workbook_.Sheet().SetMargins({Left / kMillimetresPerInch, Top / kMillimetresPerInch,
                                Right / kMillimetresPerInch, Bottom / kMillimetresPerInch});
}

int TCell::SaveSheetFile(const std::string& FileName) {
  workbook_.Save(FileName);
  // Failure is raised by Save, so the answer carries no further information.
  return 1;
}
