/*
 * Keeps a grid's columns together with their cells and ties each column's life to the list. Add
 * links a column to the grid and asks for notice of its destruction. Extract only unlinks a
 * column, Release frees one, and Delete uses both in that order. Changes to the set end in the
 * grid's ColumnSetChanged.
 */
#include "platform/grid/NxColumns.h"

#include <algorithm>

#include "platform/grid/NxGrid.h"
#include "platform/rtl/Lists.h"
#include "platform/rtl/Text.h"

TNxColumns::~TNxColumns() { Clear(); }

void TNxColumns::CheckIndex(int index) const { CheckListIndex(index, Count()); }

TNxCustomColumn* TNxColumns::Item(int index) const {
  CheckIndex(index);
  return entries_[static_cast<size_t>(index)].column;
}

TNxCustomColumn* TNxColumns::ColumnByName(const std::string& name) const {
  // Without this test an empty name would match a column that has no name.
  if (name.empty()) return nullptr;
  for (const Entry& entry : entries_)
    if (SameText(entry.column->Name(), name)) return entry.column;
  return nullptr;
}

int TNxColumns::IndexOf(const TNxCustomColumn* column) const {
  auto it = std::find_if(entries_.begin(), entries_.end(),
                         [column](const Entry& entry) { return entry.column == column; });
  return it == entries_.end() ? -1 : static_cast<int>(it - entries_.begin());
}

TNxCustomColumn* TNxColumns::Add(TNxCustomColumn* column) {
  if (!column) throw EInvalidOperation("Cannot add a missing column to a grid");
  if (column->grid_)
    throw EInvalidOperation("The column " + column->Name() + " already lies in a grid");
  // The cells get their rows before the list is touched, so running out of memory here leaves list
  // and column unchanged.
  TNxColumnCells cells;
  cells.Resize(grid_.RowCount());
  entries_.push_back({column, std::move(cells)});
  column->grid_ = &grid_;
  grid_.FreeNotification(column);
  grid_.ColumnSetChanged();
  return column;
}

void TNxColumns::Delete(int index) {
  TNxCustomColumn* column = Item(index);
  Extract(column);
  Release(column);
  grid_.ColumnSetChanged();
}

void TNxColumns::Clear() {
  if (entries_.empty()) return;
  // The list is already empty while the columns are freed, so code that runs meanwhile finds no
  // half-freed entry.
  std::vector<Entry> old;
  old.swap(entries_);
  for (Entry& entry : old) Release(entry.column);
  grid_.ColumnSetChanged();
}

void TNxColumns::Extract(TNxCustomColumn* column) {
  const int index = IndexOf(column);
  if (index < 0) return;
  entries_.erase(entries_.begin() + index);
  column->grid_ = nullptr;
}

void TNxColumns::Release(TNxCustomColumn* column) {
  // With grid_ cleared first, TNextGrid::Notification would not take this column for one of its
  // own.
  column->grid_ = nullptr;
  grid_.RemoveFreeNotification(column);
  TObject::Free(column);
}
