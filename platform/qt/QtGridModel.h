// The item model a grid's table view reads: one row per grid row, one
// column per grid column (hidden ones too; the view hides them), read from
// the grid's cells only for the cells the view paints, so a grid of
// 100,000 rows costs no widget or item per cell.
//
// Check-box columns give a check state and no text; number columns their
// formatted text, right-aligned; a cell's own colour is its background.
// The counts of rows and columns are those of the last Reset, as a view
// expects: the grid's own counts move ahead while it is being updated.
#pragma once

#include <QAbstractTableModel>

class TNextGrid;

class TQtGridModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit TQtGridModel(TNextGrid& grid, QObject* parent = nullptr);

  // The grid went: the model is empty from now on.
  void Detach();
  // Everything changed (rows, columns): the view reads it all again.
  void Reset();
  // The cells of `count` rows from `first` changed (0: to the end).
  void RowsChanged(int first, int count);

  bool IsCheckColumn(int column) const;

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
  Qt::ItemFlags flags(const QModelIndex& index) const override;

 private:
  // Whether the cell is there both for the view and in the grid.
  bool Holds(int row, int column) const;

  TNextGrid* grid_;
  int rows_ = 0;
  int columns_ = 0;
};
