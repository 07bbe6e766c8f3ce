// The cells of one grid column, stored compactly.
//
// A grid holds up to some hundred thousand rows of a few dozen columns, so a
// cell must not cost a heap string. Every text of a column lives in one byte
// arena; a row has an 8-byte slot (offset and length) into it. A cell
// rewritten with a text that fits keeps its place; a longer one is appended
// and the old bytes become garbage, which is squeezed out once it outweighs
// the live texts. A number column also keeps one double per row, and cell
// colours, which only a few cells carry, sit in a sparse map.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/vcl/Graphics.h"

class TNxColumnCells {
 public:
  explicit TNxColumnCells(bool keepsNumbers) : keepsNumbers_(keepsNumbers) {}

  bool KeepsNumbers() const { return keepsNumbers_; }
  int RowCount() const { return static_cast<int>(slots_.size()); }

  // Appends empty rows (empty text, number 0, no colour) or drops rows from
  // the end; dropping never fails.
  void Resize(int rows);
  void Clear();

  // Rows are not checked here: the grid checks them first.
  std::string_view Text(int row) const;
  double Number(int row) const { return keepsNumbers_ ? numbers_[Index(row)] : 0.0; }
  // The number goes with the text in a column that keeps numbers and is
  // ignored in one that does not.
  void Set(int row, std::string_view text, double number);

  // clNone when the cell has no colour of its own.
  TColor Color(int row) const;
  void SetColor(int row, TColor color);

  // Gives back the spare room that growing and rewriting left behind, when
  // it is large enough to be worth a copy.
  void ShrinkToFit();

 private:
  struct Slot {
    uint32_t offset = 0;
    uint32_t length = 0;
  };

  static size_t Index(int row) { return static_cast<size_t>(row); }
  void Compact();

  bool keepsNumbers_;
  std::string arena_;
  std::vector<Slot> slots_;
  std::vector<double> numbers_;
  std::unordered_map<int, TColor> colors_;
  size_t garbage_ = 0;
};
