// A host item list as a host builds it: items with values, given out through
// GetItem in the thirteenth method-table slot.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <vector>

#include "platform/rtl/Variant.h"
#include "shell/HostRecords.h"

class TTestHostItemList final : public THostItemList {
 public:
  explicit TTestHostItemList(std::initializer_list<Variant> values = {});
  ~TTestHostItemList();
  TTestHostItemList(const TTestHostItemList&) = delete;
  TTestHostItemList& operator=(const TTestHostItemList&) = delete;

  // nullptr for an item number the list does not have.
  THostItem* GetItem(int32_t Index) override;
  // Sets item `index`, adding Empty items up to it when needed.
  void SetValue(int index, const Variant& value);
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<THostItem> items_;
};
