// The rows of an open dataset, held in memory: one compact typed cell per
// value, the texts of all cells in one shared character store. A
// forward-only dataset holds only its current row here.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3_stmt;
class TSqliteStatement;

enum class TCellKind : uint8_t { Null, Integer, Float, Text };

struct TDbCell {
  union {
    int64_t integer;
    double real;
    uint64_t textOffset;  // into the buffer's character store
  };
  uint32_t textLength;
  TCellKind kind;
};

class TRecordBuffer {
 public:
  // Replaces the contents by the column names and every remaining row of a
  // prepared statement; raises EDatabaseError when a step fails.
  void Load(TSqliteStatement& statement);
  // Replaces the contents by the column names of a prepared statement and
  // no row.
  void Start(TSqliteStatement& statement);
  // Replaces the row held by the statement's next row; at the statement's
  // end gives false and keeps the row it had. Raises EDatabaseError when the
  // step fails.
  bool LoadNext(TSqliteStatement& statement);
  void Clear();

  int ColumnCount() const { return static_cast<int>(columnNames_.size()); }
  int RowCount() const { return rowCount_; }
  const std::string& ColumnName(int column) const { return columnNames_[column]; }
  // Row and column must be inside the buffer.
  const TDbCell& Cell(int row, int column) const {
    return cells_[static_cast<size_t>(row) * columnNames_.size() + column];
  }
  std::string_view Text(const TDbCell& cell) const {
    return std::string_view(texts_.data() + cell.textOffset, cell.textLength);
  }

 private:
  void AppendRow(sqlite3_stmt* stmt);
  void AppendCell(sqlite3_stmt* stmt, int column);

  std::vector<std::string> columnNames_;
  std::vector<TDbCell> cells_;
  std::string texts_;
  int rowCount_ = 0;
};
