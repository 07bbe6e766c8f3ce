/*
 * Holds a column's settings and passes changes on to its grid. The setters, the header's included,
 * return early for an equal value and otherwise store it and call Changed, which reaches
 * TNextGrid::ColumnsChanged.
 */
#include "platform/grid/NxCustomColumn.h"

#include "platform/grid/NxGrid.h"

QS_IMPLEMENT_CLASS(TNxCustomColumn, TComponent)

void TNxColumnHeader::SetCaption(const std::string& caption) {
  if (caption == caption_) return;
  caption_ = caption;
  column_.Changed();
}

void TNxColumnHeader::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  column_.Changed();
}

TNxCustomColumn::TNxCustomColumn(TComponent* owner) : TComponent(owner) {}

TNxCustomColumn::~TNxCustomColumn() = default;

void TNxCustomColumn::SetWidth(int width) {
  if (width == width_) return;
  width_ = width;
  Changed();
}

void TNxCustomColumn::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed();
}

void TNxCustomColumn::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed();
}

void TNxCustomColumn::SetOptions(TColumnOptions options) {
  if (options == options_) return;
  options_ = options;
  Changed();
}

int TNxCustomColumn::Position() const { return grid_ ? grid_->Columns().IndexOf(this) : -1; }

// The number is ignored here; TNxNumberColumn overrides this to format it.
std::string TNxCustomColumn::DisplayText(std::string_view text, double number) const {
  return std::string(text);
}

void TNxCustomColumn::Changed() {
  // Outside a grid there is nobody to tell, so a column can be set up before it is added.
  if (grid_) grid_->ColumnsChanged();
}
