// TDataSet: an open result with row navigation and fields, held in memory
// (a static client cursor) or read row by row (a forward-only cursor, which
// holds only the current row). Descendants say where the rows come from.
//
// Field objects live until the dataset is opened again or destroyed; reading
// one while the dataset is closed raises EDatabaseError.
#pragma once

#include <string_view>

#include "platform/db/Fields.h"
#include "platform/db/RecordBuffer.h"
#include "platform/vcl/Components.h"

enum class TCursorKind {
  Static,       // Open reads every row; any navigation
  ForwardOnly,  // Next reads the next row; First only before the first Next,
                // no RecordCount
};

class TDataSet : public TComponent {
  QS_CLASS(TDataSet, TComponent)

 public:
  explicit TDataSet(TComponent* owner);

  bool Active() const { return active_; }
  TCursorKind CursorKind() const { return cursorKind_; }
  // Takes effect at the next Open.
  void SetCursorKind(TCursorKind kind) { cursorKind_ = kind; }
  void SetActive(bool value);
  // Loads every row (a forward-only cursor: the first) and stands on the
  // first; on failure the dataset stays closed and the error goes on.
  // Opening an open dataset does nothing.
  void Open();
  void Close();

  void First();
  // At the last row Next sets Eof and stays there. A forward-only cursor
  // whose next row cannot be read sets Eof and raises EDatabaseError.
  void Next();
  bool Eof() const { return eof_; }
  bool Bof() const { return bof_; }
  bool IsEmpty() const { return buffer_.RowCount() == 0; }
  int RecordCount() const;
  // 1-based position of the current row; 0 when there is none.
  int RecNo() const;

  const TFields& Fields() const { return fields_; }
  TField* FieldByName(std::string_view name) const { return fields_.FieldByName(name); }
  TField* FindField(std::string_view name) const { return fields_.FindField(name); }
  Variant FieldValues(std::string_view name) const { return FieldByName(name)->Value(); }

  // The cell of the current row, null when the dataset is empty; raises
  // EDatabaseError when it is closed.
  const TDbCell* CurrentCell(int column) const;
  std::string_view CellText(const TDbCell& cell) const { return buffer_.Text(cell); }

 protected:
  // Fills the buffer with the result's columns and rows; for a forward-only
  // cursor with the columns and the first row, if any.
  virtual void OpenCursor(TRecordBuffer& buffer) = 0;
  // A forward-only cursor's next row into the buffer; false at the end.
  virtual bool FetchRow(TRecordBuffer& buffer) { return false; }
  // Lets go of what the cursor holds beyond the buffer.
  virtual void CloseCursor() {}

 private:
  void CheckActive() const;
  void CheckStatic(const char* operation) const;
  bool ForwardOnly() const { return cursorKind_ == TCursorKind::ForwardOnly; }

  TRecordBuffer buffer_;
  TFields fields_;
  TCursorKind cursorKind_ = TCursorKind::Static;
  bool active_ = false;
  // The current row's position in the result (a forward-only cursor holds
  // it at the buffer's row 0).
  int row_ = 0;
  bool bof_ = true;
  bool eof_ = true;
};
