#include "platform/grid/NxColumnCells.h"

#include <cstring>
#include <limits>

#include "platform/rtl/Exceptions.h"

namespace {
// Garbage below this size is never worth a pass over the column.
constexpr size_t kCompactMinimum = 64 * 1024;
constexpr size_t kArenaLimit = std::numeric_limits<uint32_t>::max();
}  // namespace

void TNxColumnCells::Resize(int rows) {
  const auto count = static_cast<size_t>(rows);
  std::erase_if(colors_, [rows](const auto& color) { return color.first >= rows; });
  slots_.resize(count);
  if (keepsNumbers_) numbers_.resize(count, 0.0);
}

void TNxColumnCells::Clear() {
  std::string().swap(arena_);
  std::vector<Slot>().swap(slots_);
  std::vector<double>().swap(numbers_);
  colors_.clear();
  garbage_ = 0;
}

std::string_view TNxColumnCells::Text(int row) const {
  const Slot& slot = slots_[Index(row)];
  return std::string_view(arena_.data() + slot.offset, slot.length);
}

void TNxColumnCells::Set(int row, std::string_view text, double number) {
  Slot& slot = slots_[Index(row)];
  if (text.size() <= slot.length) {
    if (!text.empty()) std::memcpy(arena_.data() + slot.offset, text.data(), text.size());
    garbage_ += slot.length - text.size();
  } else {
    if (arena_.size() + text.size() > kArenaLimit)
      throw EOutOfResources("Grid column holds more text than it can address");
    garbage_ += slot.length;
    slot.offset = static_cast<uint32_t>(arena_.size());
    arena_.append(text);
  }
  slot.length = static_cast<uint32_t>(text.size());
  if (keepsNumbers_) numbers_[Index(row)] = number;
  if (garbage_ > kCompactMinimum && garbage_ > arena_.size() / 2) Compact();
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
  // A copy of the column pays only when much of its room lies idle.
  auto idle = [](size_t room, size_t used) { return room - used > used / 8; };
  if (garbage_ > arena_.size() / 8) Compact();
  if (idle(arena_.capacity(), arena_.size())) arena_.shrink_to_fit();
  if (idle(slots_.capacity(), slots_.size())) slots_.shrink_to_fit();
  if (idle(numbers_.capacity(), numbers_.size())) numbers_.shrink_to_fit();
}

void TNxColumnCells::Compact() {
  std::string packed;
  packed.reserve(arena_.size() - garbage_);
  for (Slot& slot : slots_) {
    const auto offset = static_cast<uint32_t>(packed.size());
    packed.append(arena_, slot.offset, slot.length);
    slot.offset = offset;
  }
  arena_.swap(packed);
  garbage_ = 0;
}
