/*
 * Stores a column's texts as length-prefixed records in a block arena, with a slot per row that
 * tells where the text lies. Set picks the empty slot, the old record's place, a new record from
 * Append or the long-text map, and Text follows the slot back. garbage_ counts record bytes that
 * no slot uses any more, but not the gaps Append leaves at block ends. Set and ShrinkToFit weigh
 * it against the arena's size and call Compact, which has to rebuild arena and slots together
 * because packing moves the offsets.
 */
#include "platform/grid/NxColumnCells.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "platform/rtl/Exceptions.h"

namespace {
constexpr uint32_t kEmptySlot = 0;
constexpr uint32_t kLongSlot = std::numeric_limits<uint32_t>::max();
// Longer texts are kept apart, so that a record always fits in one block
// with little left over at the block's end.
constexpr size_t kRecordTextLimit = 4096;
constexpr size_t kShortLengthLimit = 128;
// Garbage below this size is never worth a pass over the column.
constexpr size_t kCompactMinimum = 64 * 1024;

size_t HeaderSize(size_t length) { return length < kShortLengthLimit ? 1 : 2; }

size_t RecordSizeOf(std::string_view text) { return HeaderSize(text.size()) + text.size(); }

// The top bit of the first byte marks a two-byte length, low seven bits first. A length of 300 is
// written as 0x80 | 44 and then 2, and ReadRecord gets back 44 + (2 << 7) = 300.
void WriteRecord(char* at, std::string_view text) {
  const size_t length = text.size();
  if (length < kShortLengthLimit) {
    *at++ = static_cast<char>(length);
  } else {
    *at++ = static_cast<char>(0x80 | (length & 0x7F));
    *at++ = static_cast<char>(length >> 7);
  }
  if (length > 0) std::memcpy(at, text.data(), length);
}

std::string_view ReadRecord(const char* at) {
  const auto first = static_cast<unsigned char>(at[0]);
  if (first < kShortLengthLimit) return std::string_view(at + 1, first);
  const size_t length =
      (first & 0x7F) | (static_cast<size_t>(static_cast<unsigned char>(at[1])) << 7);
  return std::string_view(at + 2, length);
}
}  // namespace

void TNxColumnCells::Resize(int rows) {
  const size_t count = Index(rows);
  if (count >= slots_.Size()) {
    slots_.Resize(count);
    return;
  }
  // The records must be measured while their slots still exist. The colours of dropped rows have
  // to go too, or rows added later under the same numbers would show them.
  for (size_t row = count; row < slots_.Size(); ++row) garbage_ += RecordSize(slots_[row]);
  std::erase_if(longTexts_, [rows](const auto& text) { return text.first >= rows; });
  std::erase_if(colors_, [rows](const auto& color) { return color.first >= rows; });
  slots_.Resize(count);
}

void TNxColumnCells::Clear() {
  arena_.Clear();
  slots_.Clear();
  longTexts_.clear();
  colors_.clear();
  garbage_ = 0;
}

size_t TNxColumnCells::RecordSize(uint32_t slot) const {
  if (slot == kEmptySlot || slot == kLongSlot) return 0;
  return RecordSizeOf(ReadRecord(arena_.Data(slot)));
}

std::string_view TNxColumnCells::Text(int row) const {
  const uint32_t slot = slots_[Index(row)];
  if (slot == kEmptySlot) return {};
  if (slot == kLongSlot) return longTexts_.find(row)->second;
  return ReadRecord(arena_.Data(slot));
}

uint32_t TNxColumnCells::Append(TArena& arena, std::string_view text) {
  const size_t record = RecordSizeOf(text);
  // Offset 0 stands for the empty text and holds no record.
  size_t offset = std::max<size_t>(arena.Size(), 1);
  // A record must lie in one block, since it is written and read through a single pointer. With
  // blocks of 16384 bytes, a 500-byte record due at offset 16000 finds only 384 bytes and moves to
  // 16384.
  const size_t blockRoom = TArena::kBlockItems - offset % TArena::kBlockItems;
  if (blockRoom < record) offset += blockRoom;
  // This also keeps a real offset from ever equalling kLongSlot.
  if (offset + record > kLongSlot)
    throw EOutOfResources("Grid column holds more text than it can address");
  // If this throws, the arena has its old size and Set has not yet changed the slot.
  arena.Grow(offset + record);
  WriteRecord(arena.Data(offset), text);
  return static_cast<uint32_t>(offset);
}

void TNxColumnCells::Set(int row, std::string_view text) {
  uint32_t& slot = slots_[Index(row)];
  const size_t oldRecord = RecordSize(slot);
  // The bytes of the old record that the new text reuses.
  size_t reused = 0;
  uint32_t placed = kEmptySlot;
  if (text.size() > kRecordTextLimit) {
    longTexts_.insert_or_assign(row, std::string(text));
    placed = kLongSlot;
  } else if (!text.empty() && RecordSizeOf(text) <= oldRecord) {
    WriteRecord(arena_.Data(slot), text);
    reused = RecordSizeOf(text);
    placed = slot;
  } else if (!text.empty()) {
    placed = Append(arena_, text);
  }
  // The old long text goes only once the new text has its place, so a failed Append leaves the
  // cell readable.
  if (slot == kLongSlot && placed != kLongSlot) longTexts_.erase(row);
  // A 10-byte text takes an 11-byte record; rewriting it with 4 bytes reuses 5 and adds 6 to the
  // garbage. From then on the record counts as 5 bytes.
  garbage_ += oldRecord - reused;
  slot = placed;
  // This has to stay the last step: Compact replaces slots_, and the slot reference dies with the
  // old blocks.
  if (garbage_ > kCompactMinimum && garbage_ > arena_.Size() / 2) Compact();
}

TColor TNxColumnCells::Color(int row) const {
  auto it = colors_.find(row);
  return it == colors_.end() ? clNone : it->second;
}

void TNxColumnCells::SetColor(int row, TColor color) {
  if (color == clNone)
    colors_.erase(row);
  else
    colors_[row] = color;
}

void TNxColumnCells::ShrinkToFit() {
  if (garbage_ > arena_.Size() / 8) Compact();
  arena_.ShrinkToFit();
  slots_.ShrinkToFit();
}

void TNxColumnCells::Compact() {
  // Squeezing out garbage saves room but is never needed: without room for
  // the packed copy the column stays as it is.
  try {
    // Both copies are finished before either member changes, so running out of memory midway
    // leaves the old pair matching.
    TArena packed;
    TSlots moved;
    moved.Resize(slots_.Size());
    for (size_t row = 0; row < slots_.Size(); ++row) {
      const uint32_t slot = slots_[row];
      const bool inArena = slot != kEmptySlot && slot != kLongSlot;
      moved[row] = inArena ? Append(packed, ReadRecord(arena_.Data(slot))) : slot;
    }
    arena_ = std::move(packed);
    slots_ = std::move(moved);
    garbage_ = 0;
  } catch (const std::bad_alloc&) {
  }
}
