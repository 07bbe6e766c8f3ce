// A host item list as a host builds it: items with values, given out through
// GetItem in the thirteenth method-table slot.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string_view>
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
  // The same with a value as a host hands it over, of any kind; the list
  // does not own what it points to.
  void SetHostValue(int index, const THostVariant& value);
  int Count() const { return static_cast<int>(items_.size()); }

 private:
  std::vector<THostItem> items_;
};

// An OLE text (BSTR) as a host allocates it: the length in bytes, the UTF-16
// characters and a zero character; alive as long as the object.
class TTestOleText {
 public:
  explicit TTestOleText(std::u16string_view text);
  // A VT_BSTR value pointing at the characters.
  THostVariant Value() const;

 private:
  std::vector<char16_t> block_;
};
