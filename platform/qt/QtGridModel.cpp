/*
 * Answers a table view's questions by reading the grid on demand. It stores just the grid pointer
 * and the two counts the view was last told. Reset refreshes those counts and RowsChanged
 * announces new cell contents without touching them; between resets, reads are checked against
 * both the stored and the live counts.
 */
#include "platform/qt/QtGridModel.h"

#include "platform/grid/NxGrid.h"
#include "platform/qt/QtAlignment.h"
#include "platform/qt/QtColors.h"
#include "platform/qt/QtText.h"

TQtGridModel::TQtGridModel(TNextGrid& grid, QObject* parent)
    : QAbstractTableModel(parent),
      grid_(&grid),
      rows_(grid.RowCount()),
      columns_(grid.Columns().Count()) {}

void TQtGridModel::Detach() {
  // The reset pair makes views drop their old indexes; afterwards the null grid and zero counts
  // make each read come back empty.
  beginResetModel();
  grid_ = nullptr;
  rows_ = columns_ = 0;
  endResetModel();
}

void TQtGridModel::Reset() {
  beginResetModel();
  rows_ = grid_ ? grid_->RowCount() : 0;
  columns_ = grid_ ? grid_->Columns().Count() : 0;
  endResetModel();
}

bool TQtGridModel::Holds(int row, int column) const {
  // The grid may have shrunk since the last Reset while the view still asks by the old counts, so
  // both limits apply.
  return grid_ && row >= 0 && column >= 0 && row < rows_ && column < columns_ &&
         row < grid_->RowCount() && column < grid_->Columns().Count();
}

void TQtGridModel::RowsChanged(int first, int count) {
  const int rows = std::min(rows_, grid_ ? grid_->RowCount() : 0);
  if (first >= rows || columns_ == 0) return;
  // With 10 rows, first 3 and count 4 give min(10, 7) - 1, so rows 3 to 6 are announced; count 0
  // gives rows 3 to 9.
  const int last = count <= 0 ? rows - 1 : std::min(rows, first + count) - 1;
  emit dataChanged(index(first, 0), index(last, columnCount() - 1));
}

bool TQtGridModel::IsCheckColumn(int column) const {
  return grid_ && column >= 0 && column < columns_ && column < grid_->Columns().Count() &&
         grid_->Columns().Item(column)->ClassType()->InheritsFromName("TNxCheckBoxColumn");
}

// A valid parent is a cell, and cells of a flat table have no children.
int TQtGridModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : rows_; }

int TQtGridModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : columns_;
}

QVariant TQtGridModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || !Holds(index.row(), index.column())) return {};
  const int col = index.column(), row = index.row();
  const TNxCustomColumn& column = *grid_->Columns().Item(col);
  const bool check = IsCheckColumn(col);
  switch (role) {
    case Qt::DisplayRole:
      return check ? QVariant() : QVariant(ToQString(grid_->DisplayText(col, row)));
    case Qt::CheckStateRole:
      if (!check) return {};
      return grid_->CellAsBoolean(col, row) ? Qt::Checked : Qt::Unchecked;
    case Qt::TextAlignmentRole: {
      // Columns that keep numbers align right whatever their own Alignment says.
      const TAlignment alignment = column.KeepsNumbers() ? taRightJustify : column.Alignment();
      return static_cast<int>(HorizontalAlignment(alignment) | Qt::AlignVCenter);
    }
    case Qt::BackgroundRole: {
      const TColor color = grid_->CellColor(col, row);
      // An empty variant leaves the background to the view.
      return color == clNone ? QVariant() : QVariant(QtColor(color));
    }
    default:
      return {};
  }
}

QVariant TQtGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (orientation != Qt::Horizontal || !grid_ || section < 0 || section >= columns_ ||
      section >= grid_->Columns().Count())
    return {};
  // The reference is taken only after the bounds check above, since the view may ask for a section
  // the grid no longer has.
  const TNxColumnHeader& header = grid_->Columns().Item(section)->Header();
  if (role == Qt::DisplayRole) return ToQString(header.Caption());
  if (role == Qt::TextAlignmentRole)
    return static_cast<int>(HorizontalAlignment(header.Alignment()) | Qt::AlignVCenter);
  return {};
}

Qt::ItemFlags TQtGridModel::flags(const QModelIndex& index) const {
  // Not user-checkable: a click on a check box goes to the grid, which
  // decides (UserToggleCheck).
  return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}
