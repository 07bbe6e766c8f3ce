// The three kinds of grid column: text, number and check box.
#pragma once

#include <string>
#include <string_view>

#include "platform/grid/NxCustomColumn.h"

class TNxTextColumn : public TNxCustomColumn {
  QS_CLASS(TNxTextColumn, TNxCustomColumn)

 public:
  using TNxCustomColumn::TNxCustomColumn;
};

// Its cells hold texts that give numbers; a cell shows its number through FormatMask ("#,##0.00"),
// or its text while the mask is empty. An empty cell shows nothing.
class TNxNumberColumn : public TNxCustomColumn {
  QS_CLASS(TNxNumberColumn, TNxCustomColumn)

 public:
  explicit TNxNumberColumn(TComponent* owner);

  const std::string& FormatMask() const { return formatMask_; }
  // Raises EConvertError for a mask the formatter does not know; the old
  // mask then stays.
  void SetFormatMask(const std::string& mask);

  bool KeepsNumbers() const override { return true; }
  std::string DisplayText(std::string_view text, double number) const override;

 private:
  std::string formatMask_;
};

// Shows a tick for a cell whose text is exactly "True" (TNextGrid::
// CellAsBoolean); the user's toggle writes "True" or "False".
class TNxCheckBoxColumn : public TNxCustomColumn {
  QS_CLASS(TNxCheckBoxColumn, TNxCustomColumn)

 public:
  using TNxCustomColumn::TNxCustomColumn;
};
