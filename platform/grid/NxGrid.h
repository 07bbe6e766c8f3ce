// TNextGrid: a grid of text, number and check-box columns.
//
// Cells are texts addressed by column and row, both counted from 0. A
// number column's cell holds only texts that give a number (the empty text
// gives 0); any other text is refused (EConvertError, the cell keeps its old
// content). The number is read from the text whenever it is asked for, so it
// is always exactly what the text gives. Cells, cell colours, the row count and the
// selection are the model; the peer mirrors them:
//   Items      the columns changed (added, removed, header, width, ...)
//   Content    cells changed: RangeChanged(Content, firstRow, rowCount) for
//              rows whose texts or colours changed, Changed(Content) for
//              everything (rows added or removed, the end of an update)
//   ItemIndex  the selected cell moved
//   Style      HeaderSize, RowSize, Options, AppearanceOptions, GridLinesColor
// Between BeginUpdate and the matching EndUpdate the peer is told nothing;
// the last EndUpdate tells it Items, Content and ItemIndex.
//
// User input (the peer reports it only through these):
//   UserSelectCell(col, row)    the user clicked a cell (OnSelectCell when the
//                               selected cell moves)
//   UserToggleCheck(col, row)   the user clicked a check box: the cell is
//                               selected, OnBeforeEdit may refuse, then the
//                               text becomes "True" or "False"
//   UserDblClick()              OnDblClick (TControl)
//   key presses reach OnKeyPress through the form (TWinControl::KeyPress)
// Cell positions outside the grid raise EListError
// "Grid index out of bounds (column c, row r)".
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "platform/grid/NxColumns.h"
#include "platform/vcl/Controls.h"

enum TGridOption { goHeader, goSelectFullRow };
using TGridOptions = TSet<TGridOption>;

enum TAppearanceOption { aoBoldTextSelection, aoHighlightSlideCells };
using TAppearanceOptions = TSet<TAppearanceOption>;

using TSelectCellEvent = std::function<void(TObject* Sender, int ACol, int ARow)>;
using TBeforeEditEvent = std::function<void(TObject* Sender, int ACol, int ARow, bool& Accept)>;

class TNextGrid : public TWinControl {
  QS_CLASS(TNextGrid, TWinControl)

 public:
  explicit TNextGrid(TComponent* owner);
  static void RegisterPublished(TClass* c);

  TNxColumns& Columns() { return columns_; }
  const TNxColumns& Columns() const { return columns_; }

  int HeaderSize() const { return headerSize_; }
  void SetHeaderSize(int size);
  int RowSize() const { return rowSize_; }
  void SetRowSize(int size);
  TGridOptions Options() const { return options_; }
  void SetOptions(TGridOptions options);
  TAppearanceOptions AppearanceOptions() const { return appearanceOptions_; }
  void SetAppearanceOptions(TAppearanceOptions options);
  TColor GridLinesColor() const { return gridLinesColor_; }
  void SetGridLinesColor(TColor color);

  int RowCount() const { return rowCount_; }
  // Appends `count` empty rows in one step; EInvalidOperation for a negative
  // count.
  void AddRow(int count = 1);
  // Removes every row; nothing is selected afterwards.
  void ClearRows();

  std::string Cells(int col, int row) const;
  void SetCells(int col, int row, std::string_view text);
  // Sets the cell's text to FloatToStr(value), as SetCells(FloatToStr(value))
  // would, without reading the text back as a number.
  void SetCellAsFloat(int col, int row, double value);
  // The number the cell's text gives: 0 for the empty text; EConvertError
  // for a text that is no number (never in a number column).
  double CellAsFloat(int col, int row) const;
  // Whether the cell's text is exactly "True" (a ticked check box).
  bool CellAsBoolean(int col, int row) const;
  // The text the cell shows: a number column formats its number.
  std::string DisplayText(int col, int row) const;
  // clNone when the cell has no colour of its own.
  TColor CellColor(int col, int row) const;
  void SetCellColor(int col, int row, TColor color);

  // -1 when no row is selected. Setting it in code runs no OnSelectCell;
  // a row outside the grid raises EListError.
  int SelectedRow() const { return selectedRow_; }
  void SetSelectedRow(int row);
  int SelectedColumn() const { return selectedColumn_; }

  void BeginUpdate() { ++updateCount_; }
  void EndUpdate();
  bool Updating() const { return updateCount_ > 0; }

  void UserSelectCell(int col, int row);
  void UserToggleCheck(int col, int row);

  TSelectCellEvent OnSelectCell;
  TBeforeEditEvent OnBeforeEdit;

 protected:
  ~TNextGrid() override;
  void Notification(TComponent* component, TOperation operation) override;
  void DoDestroying() override;

 private:
  friend class TNxColumns;
  friend class TNxCustomColumn;

  void CheckCell(int col, int row) const;
  void Notify(TPeerAspect aspect) const;
  void NotifyRow(int row) const;
  // Called by the columns when something shown of them changed, and by the
  // column list when columns came or went.
  void ColumnsChanged();
  void ColumnSetChanged();
  // Moves the selection; true when it moved.
  bool Select(int col, int row);

  TNxColumns columns_{*this};
  int rowCount_ = 0;
  int headerSize_ = 18;
  int rowSize_ = 16;
  TGridOptions options_{goHeader};
  TAppearanceOptions appearanceOptions_;
  TColor gridLinesColor_ = clBtnFace;
  int selectedRow_ = -1;
  int selectedColumn_ = 0;
  int updateCount_ = 0;
  // Counts the changes that move cells (columns added or removed, rows
  // cleared), so that input handling notices them across its events.
  uint64_t shape_ = 0;
};
