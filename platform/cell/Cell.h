// TCell: the spreadsheet control. It keeps one sheet in memory, built through
// the control's operations, and saves it as an Excel 97-2003 .xls file. The
// operations keep the names of the control's dispatch interface; callers
// call them as ordinary methods.
//
// The control's codes and units, mapped onto the sheet writer:
// - alignment codes are bit sets: 1 left, 2 right, 4 centre (horizontal) and
//   8 top, 16 bottom, 32 centre (vertical), so 33 is left, 34 right and 36
//   centred, each centred vertically; other horizontal values mean general
//   alignment, other vertical ones the bottom;
// - font sizes are points; style bit 1 is bold, other bits have no
//   counterpart and are ignored; an empty face keeps the cell's face;
// - column widths and row heights are screen pixels, margins millimetres;
// - DrawRangeLines: Line1 0 draws every edge of every cell of the block,
//   Line2 is the line style (0 none, 1 thin, 2 medium ... 13), Color a
//   Windows colour value (0x00BBGGRR) drawn in the nearest basic colour.
//
// Cell, column and row numbers count from 0; a number outside the sheet
// raises EListError, a value the sheet cannot hold EInvalidOperation.
#pragma once

#include <string>

#include "platform/cell/XlsWorkbook.h"
#include "platform/vcl/Components.h"

class TCell : public TComponent {
  QS_CLASS(TCell, TComponent)

 public:
  explicit TCell(TComponent* owner);

  int Cols() const { return workbook_.Sheet().ColCount(); }
  void SetCols(int value);
  int Rows() const { return workbook_.Sheet().RowCount(); }
  void SetRows(int value);

  void PutCellText(int Col, int Row, const std::string& Text);
  void PutCellNumber(int Col, int Row, double Value);
  void PutCellAlign(int Col, int Row, int Code);
  void PutCellFont(int Col, int Row, int Size, int Style, const std::string& Face);
  // Size and Style as PutCellFont takes them, and the face name; answers 1.
  short GetCellFont(int Col, int Row, int& Size, int& Style, std::string& Face) const;
  // Answers True with the column's width in Width.
  bool GetColWidth(int Col, int& Width) const;
  void PutColWidth(int Col, int Width);
  void MergeRange(int Col1, int Row1, int Col2, int Row2);
  void DrawRangeLines(int Col1, int Row1, int Col2, int Row2, int Line1, int Line2, int Color);
  int GetRowHeight(int Row) const;
  void PutRowHeight(int Row, int Height);
  void PutPageMargins(short Left, short Top, short Right, short Bottom);
  // Writes the sheet to FileName; raises Exception when the file cannot be
  // written. Answers 1.
  int SaveSheetFile(const std::string& FileName);

 private:
  XlsWorkbook workbook_;
};
