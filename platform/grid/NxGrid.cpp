/*
 * Joins column list, row count and selection behind checked cell access and reports changes by
 * aspect. Changes go through Notify or NotifyRow, which stay silent while updateCount_ is above
 * zero; EndUpdate then trims the columns' storage and sends Items, Content and ItemIndex itself.
 * AddRow and ClearRows keep the columns' cell counts equal to rowCount_. shape_ rises when the
 * column set changes or the rows are cleared, so that UserToggleCheck can tell whether its cell
 * survived a handler. The User methods fire the events, the plain setters do not.
 */
#include "platform/grid/NxGrid.h"

#include <limits>

#include "platform/grid/NxColumnClasses.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatText.h"
#include "platform/vcl/Published.h"
#include "platform/vcl/StandardIdents.h"

QS_ENUM_IDENTS(TGridOption, false, {"goHeader", goHeader}, {"goSelectFullRow", goSelectFullRow});
QS_ENUM_IDENTS(TAppearanceOption, false, {"aoBoldTextSelection", aoBoldTextSelection},
               {"aoHighlightSlideCells", aoHighlightSlideCells});

QS_IMPLEMENT_COMPONENT(TNextGrid, TWinControl, TNextGrid::RegisterPublished(c))

namespace {
// The number a cell's text gives: 0 for the empty text; EConvertError for
// a text that is no number.
double CellNumber(std::string_view text) { return text.empty() ? 0.0 : StrToFloat(text); }
}  // namespace

void TNextGrid::RegisterPublished(TClass* c) {
  PublishProperty(c, "HeaderSize", &TNextGrid::SetHeaderSize);
  PublishProperty(c, "RowSize", &TNextGrid::SetRowSize);
  PublishProperty(c, "Options", &TNextGrid::SetOptions);
  PublishProperty(c, "AppearanceOptions", &TNextGrid::SetAppearanceOptions);
  PublishProperty(c, "GridLinesColor", &TNextGrid::SetGridLinesColor);
  PublishEvent(c, "OnSelectCell", &TNextGrid::OnSelectCell);
  PublishEvent(c, "OnBeforeEdit", &TNextGrid::OnBeforeEdit);
}

TNextGrid::TNextGrid(TComponent* owner) : TWinControl(owner) { SetTabStop(true); }

TNextGrid::~TNextGrid() = default;

void TNextGrid::DoDestroying() {
  TWinControl::DoDestroying();
  // Once the list is emptied here, the destructor of TNxColumns finds nothing to free and does not
  // call back into the grid.
  columns_.Clear();
}

void TNextGrid::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  // This serves columns destroyed from elsewhere. They must only be unlinked, since freeing them
  // again would destroy them twice.
  if (auto* column = ObjectAs<TNxCustomColumn>(component); column && column->Grid() == this) {
    columns_.Extract(column);
    ColumnSetChanged();
  }
}

void TNextGrid::Notify(TPeerAspect aspect) const {
  if (updateCount_ == 0) Changed(aspect);
}

void TNextGrid::NotifyRow(int row) const {
  if (updateCount_ == 0) RangeChanged(TPeerAspect::Content, row, 1);
}

void TNextGrid::ColumnsChanged() { Notify(TPeerAspect::Items); }

void TNextGrid::ColumnSetChanged() {
  ++shape_;
  // Keeps the selection on an existing column: with column 2 selected, going from three columns to
  // two selects column 1. An empty list gives 0, so the value alone does not prove that a column
  // exists.
  if (selectedColumn_ >= columns_.Count()) selectedColumn_ = std::max(columns_.Count() - 1, 0);
  ColumnsChanged();
}

void TNextGrid::SetHeaderSize(int size) {
  if (size == headerSize_) return;
  headerSize_ = size;
  Notify(TPeerAspect::Style);
}

void TNextGrid::SetRowSize(int size) {
  if (size == rowSize_) return;
  rowSize_ = size;
  Notify(TPeerAspect::Style);
}

void TNextGrid::SetOptions(TGridOptions options) {
  if (options == options_) return;
  options_ = options;
  Notify(TPeerAspect::Style);
}

void TNextGrid::SetAppearanceOptions(TAppearanceOptions options) {
  if (options == appearanceOptions_) return;
  appearanceOptions_ = options;
  Notify(TPeerAspect::Style);
}

void TNextGrid::SetGridLinesColor(TColor color) {
  if (color == gridLinesColor_) return;
  gridLinesColor_ = color;
  Notify(TPeerAspect::Style);
}

void TNextGrid::AddRow(int count) {
  if (count < 0) throw EInvalidOperation("Cannot add a negative number of rows");
  if (count == 0) return;
  // Subtracting avoids the overflow that rowCount_ + count could cause: with 2147483000 rows, 647
  // more are accepted and 648 are refused.
  if (count > std::numeric_limits<int>::max() - rowCount_)
    throw EOutOfResources("Too many rows for a grid");
  const int rows = rowCount_ + count;
  try {
    for (int i = 0; i < columns_.Count(); ++i) columns_.Cells(i).Resize(rows);
  } catch (...) {
    // Out of memory part way: every column goes back to the old rows.
    for (int i = 0; i < columns_.Count(); ++i) columns_.Cells(i).Resize(rowCount_);
    throw;
  }
  // The count moves only after every column has its new cells, so the rollback above can still use
  // the old one.
  rowCount_ = rows;
  Notify(TPeerAspect::Content);
}

void TNextGrid::ClearRows() {
  for (int i = 0; i < columns_.Count(); ++i) columns_.Cells(i).Clear();
  rowCount_ = 0;
  selectedRow_ = -1;
  // Columns stay, yet shape_ must rise: rows added again afterwards are not the ones a running
  // toggle started with.
  ++shape_;
  Notify(TPeerAspect::Content);
  Notify(TPeerAspect::ItemIndex);
}

void TNextGrid::CheckCell(int col, int row) const {
  if (col < 0 || col >= columns_.Count() || row < 0 || row >= rowCount_)
    throw EListError("Grid index out of bounds (column " + std::to_string(col) + ", row " +
                     std::to_string(row) + ")");
}

std::string TNextGrid::Cells(int col, int row) const {
  CheckCell(col, row);
  return std::string(columns_.Cells(col).Text(row));
}

void TNextGrid::SetCells(int col, int row, std::string_view text) {
  CheckCell(col, row);
  // A number cell takes only a text that gives a number.
  if (columns_.Item(col)->KeepsNumbers()) CellNumber(text);
  columns_.Cells(col).Set(row, text);
  NotifyRow(row);
}

void TNextGrid::SetCellAsFloat(int col, int row, double value) {
  CheckCell(col, row);
  // The text is made from a number, so the check that SetCells does for number columns is not
  // needed.
  const TFloatText text(value);
  columns_.Cells(col).Set(row, text.View());
  NotifyRow(row);
}

double TNextGrid::CellAsFloat(int col, int row) const {
  CheckCell(col, row);
  return CellNumber(columns_.Cells(col).Text(row));
}

bool TNextGrid::CellAsBoolean(int col, int row) const {
  CheckCell(col, row);
  return columns_.Cells(col).Text(row) == "True";
}

std::string TNextGrid::DisplayText(int col, int row) const {
  CheckCell(col, row);
  const TNxCustomColumn& column = *columns_.Item(col);
  const std::string_view text = columns_.Cells(col).Text(row);
  // Only number columns are parsed; a text such as "abc" in another column would raise
  // EConvertError.
  return column.DisplayText(text, column.KeepsNumbers() ? CellNumber(text) : 0.0);
}

TColor TNextGrid::CellColor(int col, int row) const {
  CheckCell(col, row);
  return columns_.Cells(col).Color(row);
}

void TNextGrid::SetCellColor(int col, int row, TColor color) {
  CheckCell(col, row);
  columns_.Cells(col).SetColor(row, color);
  NotifyRow(row);
}

void TNextGrid::SetSelectedRow(int row) {
  // -1 stands for no selected row and is accepted even in an empty grid.
  if (row != -1 && (row < 0 || row >= rowCount_))
    throw EListError("Grid index out of bounds (row " + std::to_string(row) + ")");
  if (row == selectedRow_) return;
  selectedRow_ = row;
  Notify(TPeerAspect::ItemIndex);
}

void TNextGrid::EndUpdate() {
  // A call without an open update does nothing. Updates nest: at a count of 2, the first call only
  // lowers it to 1 and the second does the work below.
  if (updateCount_ == 0) return;
  if (--updateCount_ > 0) return;
  // An update usually filled many cells; the storage grown for them keeps
  // spare room that the finished grid does not need.
  for (int i = 0; i < columns_.Count(); ++i) columns_.Cells(i).ShrinkToFit();
  Changed(TPeerAspect::Items);
  Changed(TPeerAspect::Content);
  Changed(TPeerAspect::ItemIndex);
}

// The result tells whether the selection moved, which lets UserSelectCell fire OnSelectCell for
// real changes only. Callers check the cell first.
bool TNextGrid::Select(int col, int row) {
  if (col == selectedColumn_ && row == selectedRow_) return false;
  selectedColumn_ = col;
  selectedRow_ = row;
  Notify(TPeerAspect::ItemIndex);
  return true;
}

void TNextGrid::UserSelectCell(int col, int row) {
  if (!AcceptsUserInput()) return;
  CheckCell(col, row);
  // The new selection is stored before the handler runs, so the handler sees it in the grid.
  if (Select(col, row) && OnSelectCell) OnSelectCell(this, col, row);
}

void TNextGrid::UserToggleCheck(int col, int row) {
  if (!AcceptsUserInput()) return;
  CheckCell(col, row);
  TNxCustomColumn* column = columns_.Item(col);
  if (!ObjectAs<TNxCheckBoxColumn>(column) || !column->Visible() ||
      !column->Options().Contains(coEditing))
    return;
  // The handlers may clear the rows or rebuild the columns; the toggle then
  // has no cell left to change.
  const uint64_t shape = shape_;
  // The row test alone is not enough: a handler may clear ten rows and add ten new ones, so that
  // row 3 exists again but is another cell. The changed shape_ reveals that.
  auto cellStillThere = [&] { return shape == shape_ && row < rowCount_; };
  UserSelectCell(col, row);
  if (!cellStillThere()) return;
  bool accept = true;
  // The handler can veto the toggle through accept, and the cell is tested again because this
  // handler too may have changed the grid.
  if (OnBeforeEdit) OnBeforeEdit(this, col, row, accept);
  if (!accept || !cellStillThere()) return;
  // Anything but the exact text "True" counts as unticked, so an empty cell or "true" becomes
  // "True".
  SetCells(col, row, CellAsBoolean(col, row) ? "False" : "True");
}
