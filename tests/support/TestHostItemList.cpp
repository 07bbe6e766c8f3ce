/*
 * Keeps host items in a vector that grows on demand, and lays out a BSTR by hand in 16-bit units.
 */
#include "TestHostItemList.h"

#include <algorithm>
#include <cstring>

#include "shell/HostVariant.h"

TTestHostItemList::TTestHostItemList(std::initializer_list<Variant> values) {
  int index = 0;
  for (const Variant& value : values) SetValue(index++, value);
}

TTestHostItemList::~TTestHostItemList() {
  for (THostItem& item : items_) ClearHostVariant(item.Value);
}

THostItem* TTestHostItemList::GetItem(int32_t Index) {
  if (Index < 0 || Index >= Count()) return nullptr;
  return &items_[static_cast<size_t>(Index)];
}

void TTestHostItemList::SetValue(int index, const Variant& value) {
  SetHostValue(index, VariantToHostVariant(value));
}

void TTestHostItemList::SetHostValue(int index, const THostVariant& value) {
  // Growing can move the items, so a pointer from an earlier GetItem may no longer be valid.
  if (index >= Count()) items_.resize(static_cast<size_t>(index) + 1, THostItem{});
  THostVariant& slot = items_[static_cast<size_t>(index)].Value;
  ClearHostVariant(slot);
  slot = value;
}

// Two units hold the 4-byte length and one the closing zero: "ab" takes 5 units, with length 4 and
// the characters from unit 2.
TTestOleText::TTestOleText(std::u16string_view text) : block_(2 + text.size() + 1, u'\0') {
  const auto bytes = static_cast<uint32_t>(text.size() * sizeof(char16_t));
  std::memcpy(block_.data(), &bytes, sizeof bytes);
  std::copy(text.begin(), text.end(), block_.begin() + 2);
}

THostVariant TTestOleText::Value() const {
  THostVariant value{};
  value.VType = hvtOleStr;
  value.VOleStr = block_.data() + 2;
  return value;
}
