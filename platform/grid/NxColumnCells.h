// The cells of one grid column, stored compactly.
//
// A grid holds up to some hundred thousand rows of a few dozen columns, so a
// cell must not cost a heap string. A row has a 4-byte slot: 0 for the empty
// text, otherwise the offset of its record in the column's text arena, a
// record being the text's length (one byte below 128, two below 16384) and
// its bytes. Slots and arena grow in blocks (TNxBlockArray), so a growing
// column copies at most one block and never needs room for a second copy of
// itself. A cell rewritten with a text that fits keeps its place; a longer
// one is appended and the old bytes become garbage, which is squeezed out
// once it outweighs the live texts. Texts too long for a record, and cell
// colours, which only a few cells carry, sit in sparse maps.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/grid/NxBlockArray.h"
#include "platform/vcl/Graphics.h"

class TNxColumnCells {
 public:
  int RowCount() const { return static_cast<int>(slots_.Size()); }

  // Appends empty rows (empty text, no colour) or drops rows from the end;
  // dropping never fails.
  void Resize(int rows);
  void Clear();

  // Rows are not checked here: the grid checks them first.
  std::string_view Text(int row) const;
  // When room for the text cannot be had the cell keeps its old text.
  void Set(int row, std::string_view text);

  // clNone when the cell has no colour of its own.
  TColor Color(int row) const;
  void SetColor(int row, TColor color);

  // Gives back the spare room that growing and rewriting left behind, when
  // it is large enough to be worth a copy.
  void ShrinkToFit();

 private:
  using TSlots = TNxBlockArray<uint32_t, 12>;
  using TArena = TNxBlockArray<char, 14>;

  static size_t Index(int row) { return static_cast<size_t>(row); }
  size_t RecordSize(uint32_t slot) const;
  // Appends a record of the text to the arena; gives its offset.
  static uint32_t Append(TArena& arena, std::string_view text);
  void Compact();

  TArena arena_;
  TSlots slots_;
  std::unordered_map<int, std::string> longTexts_;
  std::unordered_map<int, TColor> colors_;
  size_t garbage_ = 0;
};
