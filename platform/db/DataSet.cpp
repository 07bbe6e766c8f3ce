/*
 * Moves a current row over what OpenCursor puts into the buffer. Open fills the buffer, builds a
 * field per column and only then sets active_, which First requires. From there a static dataset
 * navigates by changing row_ alone, while a forward-only one has FetchRow bring the next row into
 * the buffer.
 */
#include "platform/db/DataSet.h"

#include <string>

#include "platform/rtl/Exceptions.h"

QS_IMPLEMENT_CLASS(TDataSet, TComponent)

TDataSet::TDataSet(TComponent* owner) : TComponent(owner) {}

void TDataSet::SetActive(bool value) {
  if (value)
    Open();
  else
    Close();
}

void TDataSet::Open() {
  if (active_) return;
  fields_.Clear();
  try {
    OpenCursor(buffer_);
  } catch (...) {
    // OpenCursor may have kept a statement or loaded some rows before it failed.
    CloseCursor();
    buffer_.Clear();
    throw;
  }
  for (int c = 0; c < buffer_.ColumnCount(); ++c)
    fields_.Add(std::make_unique<TField>(*this, c, buffer_.ColumnName(c)));
  active_ = true;
  First();
}

void TDataSet::Close() {
  active_ = false;
  CloseCursor();
  buffer_.Clear();
  row_ = 0;
  bof_ = eof_ = true;
}

void TDataSet::CheckActive() const {
  if (!active_) throw EDatabaseError("Cannot perform this operation on a closed dataset");
}

void TDataSet::CheckStatic(const char* operation) const {
  if (ForwardOnly())
    throw EDatabaseError(std::string(operation) + " is not allowed on a forward-only dataset");
}

void TDataSet::First() {
  CheckActive();
  if (row_ > 0) CheckStatic("First");
  row_ = 0;
  bof_ = true;
  eof_ = IsEmpty();
}

void TDataSet::Next() {
  CheckActive();
  if (ForwardOnly()) {
    if (eof_) return;
    bool fetched = false;
    try {
      fetched = FetchRow(buffer_);
    } catch (...) {
      // Without this, a loop that catches the error and runs until Eof would keep fetching from
      // the failed cursor.
      eof_ = true;
      throw;
    }
    if (fetched) {
      ++row_;
      bof_ = false;
    } else {
      eof_ = true;
    }
    return;
  }
  // With 3 rows, row_ goes 0, 1, 2; the next call leaves it at 2 and sets Eof, so the fields still
  // read the last row.
  if (row_ + 1 < buffer_.RowCount()) {
    ++row_;
    bof_ = false;
  } else {
    eof_ = true;
  }
}

int TDataSet::RecordCount() const {
  CheckActive();
  CheckStatic("RecordCount");
  return buffer_.RowCount();
}

int TDataSet::RecNo() const {
  CheckActive();
  return IsEmpty() ? 0 : row_ + 1;
}

const TDbCell* TDataSet::CurrentCell(int column) const {
  CheckActive();
  if (IsEmpty()) return nullptr;
  return &buffer_.Cell(ForwardOnly() ? 0 : row_, column);
}
