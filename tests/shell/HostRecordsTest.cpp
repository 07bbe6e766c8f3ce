// The host boundary as the host's side sees it: the method-table slots the
// plug-in calls, counted texts and item values.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "shell/CountedText.h"
#include "shell/HostVariant.h"
#include "support/TestHostItemList.h"

namespace {

// The entry at `slot` of the method table an object's first word points to.
template <class Function>
Function MethodTableEntry(void* object, int slot) {
  void** table = *static_cast<void***>(object);
  return reinterpret_cast<Function>(table[slot]);
}

class TRecordingNotify final : public IHostNotify {
 public:
  int32_t QueryInterface(const TGUID&, void** Obj) override {
    *Obj = nullptr;
    return E_NOINTERFACE;
  }
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }
  void PlugInReleased(int32_t Handle) override { handles.push_back(Handle); }
  std::vector<int32_t> handles;
};

TEST(HostRecords, GetItemIsTheThirteenthMethodTableEntry) {
  TTestHostItemList list{Variant("a"), Variant("b"), Variant("c")};
  using TGetItem = THostItem* (*)(THostItemList*, int32_t);
  THostItem* item = MethodTableEntry<TGetItem>(&list, 12)(&list, 2);
  ASSERT_EQ(item, list.GetItem(2));
  EXPECT_EQ(ReadCountedText(item->Value.VString), "c");
}

TEST(HostRecords, PlugInReleasedIsTheFourthMethodTableEntry) {
  TRecordingNotify notify;
  using TPlugInReleased = void (*)(IHostNotify*, int32_t);
  MethodTableEntry<TPlugInReleased>(static_cast<IHostNotify*>(&notify), 3)(&notify, 77);
  EXPECT_EQ(notify.handles, std::vector<int32_t>{77});
}

TEST(HostRecords, ItemValueLiesAtTheScaledOffset48) {
  TTestHostItemList list{Variant(5)};
  const auto* bytes = reinterpret_cast<const unsigned char*>(list.GetItem(0));
  const auto* value = reinterpret_cast<const THostVariant*>(bytes + HostOffset(48));
  EXPECT_EQ(value->VType, hvtInteger);
  EXPECT_EQ(value->VInteger, 5);
}

TEST(CountedText, KeepsBytesAndLengthAndNilIsEmpty) {
  const std::string withZero("1\0x", 3);
  for (const std::string& text : {std::string("1"), std::string("宋体"), withZero}) {
    TCountedText counted = NewCountedText(text);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(ReadCountedText(counted), text);
    EXPECT_EQ(counted[text.size()], '\0');
    FreeCountedText(counted);
  }
  EXPECT_EQ(NewCountedText(""), nullptr);
  EXPECT_EQ(ReadCountedText(nullptr), "");
}

TEST(HostVariant, RoundTripsEveryKind) {
  const Variant values[] = {Variant(),           Variant::Null(),
                            Variant(true),       Variant(-12),
                            Variant(2.5),        Variant(Currency::FromRaw(12345)),
                            Variant("单位名称"), Variant(std::string())};
  for (const Variant& value : values) {
    THostVariant host = VariantToHostVariant(value);
    const Variant back = HostVariantToVariant(host);
    EXPECT_EQ(back.VarType(), value.VarType()) << VarTypeName(value.VarType());
    EXPECT_TRUE(back == value) << VarTypeName(value.VarType());
    ClearHostVariant(host);
    EXPECT_EQ(host.VType, hvtEmpty);
  }
}

TEST(HostVariant, WideIntegerTravelsAsDouble) {
  THostVariant host = VariantToHostVariant(Variant(int64_t{5'000'000'000}));
  EXPECT_EQ(host.VType, hvtDouble);
  EXPECT_EQ(HostVariantToVariant(host).AsString(), "5000000000");
}

TEST(HostVariant, UnknownTypeCodeRaisesVariantError) {
  THostVariant host{};
  host.VType = 0x4000;
  EXPECT_THROW(HostVariantToVariant(host), EVariantError);
}

}  // namespace
