// The column list of a grid. It holds the columns (and frees them) and,
// beside each, the column's cells, so that a column's removal takes its
// cells with it and every column always has one cell per grid row.
#pragma once

#include <string>
#include <vector>

#include "platform/grid/NxColumnCells.h"
#include "platform/grid/NxCustomColumn.h"

class TNextGrid;

class TNxColumns {
 public:
  explicit TNxColumns(TNextGrid& grid) : grid_(grid) {}
  TNxColumns(const TNxColumns&) = delete;
  TNxColumns& operator=(const TNxColumns&) = delete;
  ~TNxColumns();

  int Count() const { return static_cast<int>(entries_.size()); }
  // EListError "List index out of bounds (i)" outside the list.
  TNxCustomColumn* Item(int index) const;
  TNxCustomColumn* operator[](int index) const { return Item(index); }
  // The column of that component name (ASCII case ignored), or nullptr.
  TNxCustomColumn* ColumnByName(const std::string& name) const;
  int IndexOf(const TNxCustomColumn* column) const;

  // Appends the column, which the grid now holds; it gets an empty cell for
  // every row. EInvalidOperation for nullptr or a column of another grid.
  TNxCustomColumn* Add(TNxCustomColumn* column);
  // Removes the column with its cells and frees it.
  void Delete(int index);
  void Clear();

 private:
  friend class TNextGrid;

  struct Entry {
    TNxCustomColumn* column;
    TNxColumnCells cells;
  };

  TNxColumnCells& Cells(int index) { return entries_[static_cast<size_t>(index)].cells; }
  const TNxColumnCells& Cells(int index) const {
    return entries_[static_cast<size_t>(index)].cells;
  }
  void CheckIndex(int index) const;
  // Takes a column out of the list without freeing it (the column is being
  // destroyed elsewhere).
  void Extract(TNxCustomColumn* column);
  void Release(TNxCustomColumn* column);

  TNextGrid& grid_;
  std::vector<Entry> entries_;
};
