// TDataSet: an open result held in memory (a static client cursor) with row
// navigation and fields. Descendants say where the rows come from.
//
// Field objects live until the dataset is opened again or destroyed; reading
// one while the dataset is closed raises EDatabaseError.
#pragma once

#include <string_view>

#include "platform/db/Fields.h"
#include "platform/db/RecordBuffer.h"
#include "platform/vcl/Components.h"

class TDataSet : public TComponent {
  QS_CLASS(TDataSet, TComponent)

 public:
  explicit TDataSet(TComponent* owner);

  bool Active() const { return active_; }
  void SetActive(bool value);
  // Loads every row and stands on the first; on failure the dataset stays
  // closed and the error goes on. Opening an open dataset does nothing.
  void Open();
  void Close();

  void First();
  // At the last row Next sets Eof and stays there.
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
  // Fills the buffer with the result's columns and rows.
  virtual void OpenCursor(TRecordBuffer& buffer) = 0;

 private:
  void CheckActive() const;

  TRecordBuffer buffer_;
  TFields fields_;
  bool active_ = false;
  int row_ = 0;
  bool bof_ = true;
  bool eof_ = true;
};
