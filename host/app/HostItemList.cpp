/*
 * Converts Variants into host items that the list owns; GetItem lends pointers into its array, or
 * nullptr for an index out of range, and the destructor clears each value.
 */
#include "host/app/HostItemList.h"

#include "shell/HostVariant.h"

THostValueList::THostValueList(const std::vector<Variant>& values) : items_(values.size()) {
  for (size_t i = 0; i < values.size(); ++i) items_[i].Value = VariantToHostVariant(values[i]);
}

THostValueList::~THostValueList() {
  for (THostItem& item : items_) ClearHostVariant(item.Value);
}

THostItem* THostValueList::GetItem(int32_t Index) {
  return Index >= 0 && static_cast<size_t>(Index) < items_.size()
             ? &items_[static_cast<size_t>(Index)]
             : nullptr;
}
