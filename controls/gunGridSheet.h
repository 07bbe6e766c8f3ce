// Building an export sheet from a grid in the spreadsheet control.
//
// Layout: sheet row StartRow - 1 holds the column headings, the grid rows
// follow from StartRow; sheet column StartCol + c holds grid column c,
// hidden columns included. Row 0 takes the title, or row 1 and a row below
// the grid take the layout file's edge lines.
#pragma once

#include <string>

#include "controls/gunGridLayoutFile.h"

class TCell;
class TNextGrid;

// Sizes the sheet to the grid and writes the headings and every grid row:
// numbers as numbers, check boxes as "是" (ticked) or "否", other cells as
// their text.
void FillSheetFromGrid(TCell& Cell, const TNextGrid& Grid, int StartCol, int StartRow);
// The title merged over row 0 in a large bold font, column widths from the
// grid's shown columns, and the page margins.
void WriteSheetTitle(TCell& Cell, const TNextGrid& Grid, const std::string& Title);
// The top line (padded between its three texts) in row 1 and the bottom
// line in a new last row, each merged over every column.
void WriteSheetEdgeRows(TCell& Cell, const TEdgeTexts& Texts);
// Thin black lines round every cell of rows FirstRow to LastRow.
void DrawSheetLines(TCell& Cell, int FirstRow, int LastRow);
