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
  TDbCell cell{};
  switch (sqlite3_column_type(stmt, column)) {
    case SQLITE_INTEGER:
      cell.kind = TCellKind::Integer;
      cell.integer = sqlite3_column_int64(stmt, column);
      break;
    case SQLITE_FLOAT:
      cell.kind = TCellKind::Float;
      cell.real = sqlite3_column_double(stmt, column);
      break;
    case SQLITE_NULL:
      cell.kind = TCellKind::Null;
      break;
    default: {  // text, and blobs kept as their bytes
      const auto* bytes = static_cast<const char*>(sqlite3_column_blob(stmt, column));
      const int length = sqlite3_column_bytes(stmt, column);
      cell.kind = TCellKind::Text;
      cell.textOffset = texts_.size();
      cell.textLength = static_cast<uint32_t>(length);
      if (length > 0) texts_.append(bytes, static_cast<size_t>(length));
    }
  }
  cells_.push_back(cell);
}
