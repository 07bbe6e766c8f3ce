#include "platform/db/RecordBuffer.h"

#include <sqlite3.h>

#include "platform/db/SqliteEngine.h"

void TRecordBuffer::Clear() {
  columnNames_.clear();
  cells_.clear();
  texts_.clear();
  rowCount_ = 0;
}

void TRecordBuffer::Start(TSqliteStatement& statement) {
  Clear();
  sqlite3_stmt* stmt = statement.Handle();
  for (int c = 0; c < statement.ColumnCount(); ++c) {
    const char* name = sqlite3_column_name(stmt, c);
    columnNames_.emplace_back(name ? name : "");
  }
}

void TRecordBuffer::Load(TSqliteStatement& statement) {
  Start(statement);
  try {
    while (statement.Step()) AppendRow(statement.Handle());
  } catch (...) {
    Clear();
    throw;
  }
}

bool TRecordBuffer::LoadNext(TSqliteStatement& statement) {
  if (!statement.Step()) return false;
  cells_.clear();
  texts_.clear();
  rowCount_ = 0;
  AppendRow(statement.Handle());
  return true;
}

void TRecordBuffer::AppendRow(sqlite3_stmt* stmt) {
  for (int c = 0; c < ColumnCount(); ++c) AppendCell(stmt, c);
  ++rowCount_;
}

void TRecordBuffer::AppendCell(sqlite3_stmt* stmt, int column) {
  // Rows are read under the engine's connection lock, so the column's value
  // may be read directly: one locked call per cell instead of one for its
  // type and one for each part of it.
  sqlite3_value* value = sqlite3_column_value(stmt, column);
  TDbCell cell{};
  switch (sqlite3_value_type(value)) {
    case SQLITE_INTEGER:
      cell.kind = TCellKind::Integer;
      cell.integer = sqlite3_value_int64(value);
      break;
    case SQLITE_FLOAT:
      cell.kind = TCellKind::Float;
      cell.real = sqlite3_value_double(value);
      break;
    case SQLITE_NULL:
      cell.kind = TCellKind::Null;
      break;
    default: {  // text, and blobs kept as their bytes
      const auto* bytes = static_cast<const char*>(sqlite3_value_blob(value));
      const int length = sqlite3_value_bytes(value);
      cell.kind = TCellKind::Text;
      cell.textOffset = texts_.size();
      cell.textLength = static_cast<uint32_t>(length);
      if (length > 0) texts_.append(bytes, static_cast<size_t>(length));
    }
  }
  cells_.push_back(cell);
}
