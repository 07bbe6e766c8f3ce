// The common base of the grid's columns: header, width, visibility,
// alignment and options. A column belongs to at most one grid, whose column
// list (TNxColumns) holds it and frees it; its cells live in that list too.
#pragma once

#include <string>
#include <string_view>

#include "platform/vcl/Components.h"
#include "platform/vcl/Controls.h"
#include "platform/vcl/Sets.h"

class TNextGrid;
class TNxCustomColumn;

// What the user may do with a column's cells. coEditing lets the user change
// a cell (tick or untick a check box); the others are mirrored by the peer.
enum TColumnOption { coCanClick, coCanInput, coCanSort, coEditing, coPublicUsing };
using TColumnOptions = TSet<TColumnOption>;

// The caption shown above a column.
class TNxColumnHeader {
 public:
  explicit TNxColumnHeader(TNxCustomColumn& column) : column_(column) {}

  const std::string& Caption() const { return caption_; }
  void SetCaption(const std::string& caption);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

 private:
  TNxCustomColumn& column_;
  std::string caption_;
  TAlignment alignment_ = taLeftJustify;
};

class TNxCustomColumn : public TComponent {
  QS_CLASS(TNxCustomColumn, TComponent)

 public:
  explicit TNxCustomColumn(TComponent* owner);

  TNxColumnHeader& Header() { return header_; }
  const TNxColumnHeader& Header() const { return header_; }

  int Width() const { return width_; }
  void SetWidth(int width);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  TColumnOptions Options() const { return options_; }
  void SetOptions(TColumnOptions options);

  // The grid holding the column, or nullptr.
  TNextGrid* Grid() const { return grid_; }
  // The column's place in its grid's column list; -1 outside a grid.
  int Position() const;

  // Whether the cells hold only texts that give numbers (number columns).
  virtual bool KeepsNumbers() const { return false; }
  // The text a cell shows for its stored text and the number that gives
  // (0 outside number columns).
  virtual std::string DisplayText(std::string_view text, double number) const;

  // Tells the grid that something it shows of the column changed.
  void Changed();

 protected:
  ~TNxCustomColumn() override;

 private:
  friend class TNxColumns;

  TNxColumnHeader header_{*this};
  int width_ = 75;
  bool visible_ = true;
  TAlignment alignment_ = taLeftJustify;
  TColumnOptions options_{coCanClick, coCanSort};
  TNextGrid* grid_ = nullptr;
};
