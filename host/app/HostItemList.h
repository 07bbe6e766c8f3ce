// A host item list: the values of the logged-in user or unit, given out
// through GetItem in the thirteenth method-table slot.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/rtl/Variant.h"
#include "shell/HostRecords.h"

class THostValueList final : public THostItemList {
 public:
  explicit THostValueList(const std::vector<Variant>& values);
  ~THostValueList();
  THostValueList(const THostValueList&) = delete;
  THostValueList& operator=(const THostValueList&) = delete;

  // nullptr for an item number the list does not have.
  THostItem* GetItem(int32_t Index) override;

 private:
  std::vector<THostItem> items_;
};
