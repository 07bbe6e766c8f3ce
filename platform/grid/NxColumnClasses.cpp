/*
 * Registers the three column kinds and gives number columns their right alignment and their masked
 * display.
 */
#include "platform/grid/NxColumnClasses.h"

#include "platform/rtl/Currency.h"

QS_IMPLEMENT_COMPONENT(TNxTextColumn, TNxCustomColumn, {})
QS_IMPLEMENT_COMPONENT(TNxNumberColumn, TNxCustomColumn, {})
QS_IMPLEMENT_COMPONENT(TNxCheckBoxColumn, TNxCustomColumn, {})

TNxNumberColumn::TNxNumberColumn(TComponent* owner) : TNxCustomColumn(owner) {
  SetAlignment(taRightJustify);
}

void TNxNumberColumn::SetFormatMask(const std::string& mask) {
  if (mask == formatMask_) return;
  if (!mask.empty()) FormatFloat(mask, 0.0);  // raises for a mask it cannot apply
  formatMask_ = mask;
  Changed();
}

std::string TNxNumberColumn::DisplayText(std::string_view text, double number) const {
  // An empty cell arrives with the number 0, so it is tested first; otherwise a mask would show a
  // zero for it.
  if (text.empty() || formatMask_.empty()) return std::string(text);
  return FormatFloat(formatMask_, number);
}
