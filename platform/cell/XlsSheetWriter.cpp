/*
 * Turns a sheet into the records of one worksheet substream. WriteWorksheet opens the substream,
 * calls one helper for each group of records and closes it; the order of the calls is the order of
 * the records in the output. The helpers share no state: each fills a ByteBuffer and passes it to
 * the stream. Cells refer to formats and texts by index, so both tables must already hold
 * everything the sheet uses, otherwise their lookups throw in the middle of writing.
 */
#include "platform/cell/XlsSheetWriter.h"

#include <algorithm>
#include <cmath>

namespace {

// Widths are stored in 1/256 of the width of the digit 0 of the default
// font, 7 pixels for a 10-point font; heights in twips. The sheet keeps
// both within the format's range.
constexpr uint16_t kDefaultCellXf = XlsFormatTable::kDefaultCellXf;
// A full record takes 2 + 1026 * 8 = 8210 bytes, within the 8224 bytes of data that a BIFF8 record
// can hold.
constexpr size_t kMergesPerRecord = 1026;

// 64 pixels give 2340.57, rounded to 2341. The widest column, 1785 pixels, gives 65280 and still
// fits 16 bits.
uint16_t ColWidthUnits(int pixels) {
  return static_cast<uint16_t>(std::lround(pixels * 256.0 / XlsSheet::kPixelsPerCharacter));
}

uint16_t RowHeightTwips(int pixels) {
  return static_cast<uint16_t>(pixels * XlsSheet::kTwipsPerPixel);
}

void WriteMargins(biff::BiffStream& stream, const XlsMargins& margins) {
  const std::pair<uint16_t, double> records[] = {{biff::kLeftMargin, margins.left},
                                                 {biff::kRightMargin, margins.right},
                                                 {biff::kTopMargin, margins.top},
                                                 {biff::kBottomMargin, margins.bottom}};
  for (const auto& [id, inches] : records) {
    ByteBuffer data;
    data.F64(inches);
    stream.Record(id, data);
  }
}

void WriteDefaultRowHeight(biff::BiffStream& stream) {
  ByteBuffer data;
  data.U16(0);
  data.U16(RowHeightTwips(XlsSheet::kDefaultRowHeight));
  stream.Record(biff::kDefaultRowHeight, data);
}

void WriteColumns(biff::BiffStream& stream, const XlsSheet& sheet) {
  ByteBuffer defaultWidth;
  defaultWidth.U16(8);  // characters: the 64 pixels of a default column
  stream.Record(biff::kDefColWidth, defaultWidth);
  // Writes a record for each column, even one of default width; first and last column of the
  // record are the same.
  for (int col = 0; col < sheet.ColCount(); ++col) {
    const int width = sheet.ColWidth(col);
    ByteBuffer data;
    data.U16(static_cast<uint16_t>(col));
    data.U16(static_cast<uint16_t>(col));
    data.U16(ColWidthUnits(width));
    data.U16(kDefaultCellXf);
    data.U16(width == 0 ? 0x0001 : 0x0000);  // a column of no width is hidden
    data.U16(0);
    stream.Record(biff::kColInfo, data);
  }
}

void WriteDimensions(biff::BiffStream& stream, const XlsSheet& sheet) {
  // These values serve a sheet without cells: one is added to each last index below, so all four
  // bounds become 0.
  int firstRow = 0, lastRow = -1, firstCol = 0, lastCol = -1;
  if (!sheet.Cells().empty()) {
    // The keys sort by row first, so the two ends of the map give the row bounds, while the
    // columns need a full scan.
    firstRow = sheet.Cells().begin()->first.first;
    lastRow = sheet.Cells().rbegin()->first.first;
    // Starts above any column in use, so the first cell lowers it.
    firstCol = sheet.ColCount();
    for (const auto& [key, cell] : sheet.Cells()) {
      firstCol = std::min(firstCol, key.second);
      lastCol = std::max(lastCol, key.second);
    }
  }
  ByteBuffer data;
  data.U32(static_cast<uint32_t>(firstRow));
  // The upper bounds are one past the last: cells in rows 2 to 5 are written as 2 and 6.
  data.U32(static_cast<uint32_t>(lastRow + 1));
  data.U16(static_cast<uint16_t>(firstCol));
  data.U16(static_cast<uint16_t>(lastCol + 1));
  data.U16(0);
  stream.Record(biff::kDimensions, data);
}

void WriteRows(biff::BiffStream& stream, const XlsSheet& sheet) {
  // kUnsynced marks a height as set by hand, so that a reader does not fit the row to its font.
  constexpr uint32_t kReservedBit = 0x0100, kUnsynced = 0x0040, kZeroHeight = 0x0020;
  // Rows whose height was never set get no record and are left to the default row height.
  for (const auto& [row, height] : sheet.RowHeights()) {
    // The cells of a row are neighbours in the map, so two lookups delimit them. Cells in columns
    // 1 and 4 give the bounds 1 and 5; a row without cells gives 0 and 0, and std::prev is not
    // reached.
    const auto first = sheet.Cells().lower_bound({row, 0});
    const auto end = sheet.Cells().lower_bound({row + 1, 0});
    ByteBuffer data;
    data.U16(static_cast<uint16_t>(row));
    data.U16(static_cast<uint16_t>(first == end ? 0 : first->first.second));
    data.U16(static_cast<uint16_t>(first == end ? 0 : std::prev(end)->first.second + 1));
    data.U16(RowHeightTwips(height));
    data.U32(0);
    data.U32(kReservedBit | kUnsynced | (height == 0 ? kZeroHeight : 0) |
             uint32_t{kDefaultCellXf} << 16);
    stream.Record(biff::kRow, data);
  }
}

void WriteCells(biff::BiffStream& stream, const XlsSheet& sheet, const XlsFormatTable& formats,
                const SharedStringTable& strings) {
  const XlsCellFormat defaults;
  for (const auto& [key, cell] : sheet.Cells()) {
    const auto& [row, col] = key;
    const bool blank = std::holds_alternative<std::monostate>(cell.value);
    // EditCell can leave such cells behind, and they look the same as missing ones. A blank cell
    // with a format of its own still needs a record, or its borders would be lost.
    if (blank && cell.format == defaults) continue;
    ByteBuffer data;
    data.U16(static_cast<uint16_t>(row));
    data.U16(static_cast<uint16_t>(col));
    data.U16(formats.XfIndex(cell.format));
    // An empty string counts as text, not as blank, and so needs its entry in the string table
    // too.
    if (const auto* text = std::get_if<std::string>(&cell.value)) {
      data.U32(strings.IndexOf(*text));
      stream.Record(biff::kLabelSst, data);
    } else if (const auto* number = std::get_if<double>(&cell.value)) {
      data.F64(*number);
      stream.Record(biff::kNumber, data);
    } else {
      stream.Record(biff::kBlank, data);
    }
  }
}

// The view does not depend on the sheet: it starts at the top left cell.
void WriteWindow(biff::BiffStream& stream) {
  ByteBuffer data;
  data.U16(0x06B6);  // grid lines, headers, zeros, outline symbols; sheet selected and shown
  data.U16(0);       // top row
  data.U16(0);       // left column
  data.U32(64);      // grid line colour: automatic
  data.U16(0);
  data.U16(0);
  data.U32(0);
  stream.Record(biff::kWindow2, data);
}

void WriteMerges(biff::BiffStream& stream, const XlsSheet& sheet) {
  const auto& merges = sheet.Merges();
  // 1100 blocks give one record of 1026 and one of 74; without blocks no record is written.
  for (size_t start = 0; start < merges.size(); start += kMergesPerRecord) {
    const size_t count = std::min(kMergesPerRecord, merges.size() - start);
    ByteBuffer data;
    data.U16(static_cast<uint16_t>(count));
    for (size_t i = start; i < start + count; ++i) {
      // Both rows come before both columns, unlike the field order of XlsRange.
      data.U16(static_cast<uint16_t>(merges[i].firstRow));
      data.U16(static_cast<uint16_t>(merges[i].lastRow));
      data.U16(static_cast<uint16_t>(merges[i].firstCol));
      data.U16(static_cast<uint16_t>(merges[i].lastCol));
    }
    stream.Record(biff::kMergedCells, data);
  }
}

}  // namespace

void WriteWorksheet(biff::BiffStream& stream, const XlsSheet& sheet, const XlsFormatTable& formats,
                    const SharedStringTable& strings) {
  stream.Bof(biff::kWorksheetSubstream);
  WriteDefaultRowHeight(stream);
  WriteMargins(stream, sheet.Margins());
  WriteColumns(stream, sheet);
  WriteDimensions(stream, sheet);
  WriteRows(stream, sheet);
  WriteCells(stream, sheet, formats, strings);
  WriteWindow(stream);
  WriteMerges(stream, sheet);
  stream.Eof();
}
