#include "TestHostItemList.h"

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
  if (index >= Count()) items_.resize(static_cast<size_t>(index) + 1, THostItem{});
  THostVariant& slot = items_[static_cast<size_t>(index)].Value;
  ClearHostVariant(slot);
  slot = VariantToHostVariant(value);
}
