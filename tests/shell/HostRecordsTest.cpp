// The host boundary as the host's side sees it: the method-table slots the
// plug-in calls, counted texts and item values.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "shell/CountedText.h"
#include "shell/HostVariant.h"
#include "shell/untPlugInEntry.h"
#include "support/TestHostItemList.h"

namespace {

// The entry at `slot` of the method table an object's first word points to.
template <class Function>
Function MethodTableEntry(void* object, int slot) {
  // Relies on the table pointer lying at the very start of the object and on entries that are
  // plain code addresses. The pointer passed must therefore be that of the interface whose table
  // is meant.
  void** table = *static_cast<void***>(object);
  return reinterpret_cast<Function>(table[slot]);
}

// Notes the handles it is told about. It lives on the test's stack, so the reference counting is a
// dummy: a constant 1 and no deletion on release.
class TRecordingNotify final : public IHostNotify {
 public:
  // Offers no interfaces, and clears the result pointer as COM requires of a failed query.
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
  // Slots count from zero, so the thirteenth entry is number 12. The call goes through a bare
  // function pointer, so the object is passed by hand as the first argument. Adding or moving a
  // virtual method ahead of GetItem would break binary callers, and this test.
  THostItem* item = MethodTableEntry<TGetItem>(&list, 12)(&list, 2);
  ASSERT_EQ(item, list.GetItem(2));
  EXPECT_EQ(ReadCountedText(item->Value.VString), "c");
}

TEST(HostRecords, PlugInReleasedIsTheFourthMethodTableEntry) {
  TRecordingNotify notify;
  using TPlugInReleased = void (*)(IHostNotify*, int32_t);
  // Slots 0 to 2 belong to QueryInterface, _AddRef and _Release. The cast to the interface comes
  // before the pointer turns into void*, because after that no adjustment is possible.
  MethodTableEntry<TPlugInReleased>(static_cast<IHostNotify*>(&notify), 3)(&notify, 77);
  EXPECT_EQ(notify.handles, std::vector<int32_t>{77});
}

TEST(HostRecords, ItemValueLiesAtTheScaledOffset48) {
  TTestHostItemList list{Variant(5)};
  // Reaches the value from the item's raw address, as a caller knowing only the record layout
  // would. Inserting or resizing a field ahead of Value makes this fail.
  const auto* bytes = reinterpret_cast<const unsigned char*>(list.GetItem(0));
  const auto* value = reinterpret_cast<const THostVariant*>(bytes + HostOffset(48));
  EXPECT_EQ(value->VType, hvtInteger);
  EXPECT_EQ(value->VInteger, 5);
}

TEST(CountedText, KeepsBytesAndLengthAndNilIsEmpty) {
  // The zero byte inside shows that the length is stored and not found by searching for a
  // terminator.
  const std::string withZero("1\0x", 3);
  for (const std::string& text : {std::string("1"), std::string("宋体"), withZero}) {
    TCountedText counted = NewCountedText(text);
    ASSERT_NE(counted, nullptr);
    EXPECT_EQ(ReadCountedText(counted), text);
    // A terminator still follows the counted bytes, so the text can also be read as a C string.
    EXPECT_EQ(counted[text.size()], '\0');
    FreeCountedText(counted);
  }
  // Empty text has no block of its own: it is nil, and nil reads back as empty.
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
    // Equality alone is too weak, since True equals -1 and 12.5 equals the text "12.5"; the kind
    // must survive as well.
    EXPECT_EQ(back.VarType(), value.VarType()) << VarTypeName(value.VarType());
    EXPECT_TRUE(back == value) << VarTypeName(value.VarType());
    // The converted value may own a text, so its holder must clear it; clearing also resets the
    // kind.
    ClearHostVariant(host);
    EXPECT_EQ(host.VType, hvtEmpty);
  }
}

TEST(HostVariant, WideIntegerTravelsAsDouble) {
  // Five thousand million exceeds the 32-bit limit of 2147483647. A double holds whole numbers
  // exactly up to 2^53, so no digit is lost on the way.
  THostVariant host = VariantToHostVariant(Variant(int64_t{5'000'000'000}));
  EXPECT_EQ(host.VType, hvtDouble);
  EXPECT_EQ(HostVariantToVariant(host).AsString(), "5000000000");
}

// Builds a host value from a zeroed record, a kind and one member. Nothing checks that the setter
// writes the member belonging to the kind, so each caller must pair them correctly.
template <class Setter>
THostVariant Kind(THostVarType type, Setter set) {
  THostVariant value{};
  value.VType = type;
  set(value);
  return value;
}

// The number is (hi * 2^64 + lo) / 10^scale, negative when the sign byte is 0x80: scale 2 with lo
// 12345 gives -123.45. The decimal record overlays the complete host value, kind included, so it
// is copied over as bytes.
THostVariant Decimal(uint8_t scale, bool negative, uint32_t hi, uint64_t lo) {
  const THostDecimal decimal{hvtDecimal, scale, uint8_t(negative ? 0x80 : 0), hi, lo};
  THostVariant value;
  std::memcpy(&value, &decimal, sizeof value);
  return value;
}

struct TKindCase {
  const char* what;
  THostVariant value;
  std::string text;
};

// What a host may hand over for texts, numbers and dates, read as the
// plug-in reads an item's text.
TEST(HostVariant, EveryOleKindOfTextNumberAndDateReads) {
  // The last character lies beyond the basic plane and takes two UTF-16 units, so the reader must
  // join surrogate pairs.
  const TTestOleText oleText(u"单位 A\U0001F600");
  const TTestOleText oleEmpty(u"");
  // 18000000000000000000 exceeds a signed 64-bit integer and reads as a floating number, as does
  // hi 1, which is 2^64. 0.1f must not show the digits gained by widening to double. Dates count
  // days from 1899-12-30, and a fraction of .75 is 18:00. Below zero the fraction still runs
  // forward: -1.25 is the day before, at 06:00. 46086.9999999999 is under ten microseconds short
  // of midnight and rounds to the next day, whose zero time is left out.
  const TKindCase cases[] = {
      {"OLE text", oleText.Value(), "单位 A\U0001F600"},
      {"empty OLE text", oleEmpty.Value(), ""},
      {"nil OLE text", Kind(hvtOleStr, [](auto& v) { v.VOleStr = nullptr; }), ""},
      {"VT_I1", Kind(hvtShortInt, [](auto& v) { v.VShortInt = -7; }), "-7"},
      {"VT_UI1", Kind(hvtByte, [](auto& v) { v.VByte = 200; }), "200"},
      {"VT_I2", Kind(hvtSmallint, [](auto& v) { v.VSmallint = -3; }), "-3"},
      {"VT_UI2", Kind(hvtWord, [](auto& v) { v.VWord = 65535; }), "65535"},
      {"VT_INT", Kind(hvtInt, [](auto& v) { v.VInteger = -2; }), "-2"},
      {"VT_UI4", Kind(hvtLongWord, [](auto& v) { v.VLongWord = 4'000'000'000u; }), "4000000000"},
      {"VT_UINT", Kind(hvtUInt, [](auto& v) { v.VLongWord = 4'000'000'000u; }), "4000000000"},
      {"VT_I8", Kind(hvtInt64, [](auto& v) { v.VInt64 = -5'000'000'000; }), "-5000000000"},
      {"VT_UI8", Kind(hvtUInt64, [](auto& v) { v.VUInt64 = 18'000'000'000'000'000'000u; }),
       "1.8E19"},
      {"VT_R4", Kind(hvtSingle, [](auto& v) { v.VSingle = 0.1f; }), "0.1"},
      {"VT_DECIMAL whole", Decimal(0, false, 0, 42), "42"},
      {"VT_DECIMAL money", Decimal(2, true, 0, 12345), "-123.45"},
      {"VT_DECIMAL trailing zeros", Decimal(6, false, 0, 2'500'000), "2.5"},
      {"VT_DECIMAL fine", Decimal(6, false, 0, 1'234'567), "1.234567"},
      {"VT_DECIMAL 96 bits", Decimal(0, false, 1, 0), "1.84467440737096E19"},
      {"VT_DATE day", Kind(hvtDate, [](auto& v) { v.VDate = 46086; }), "2026-03-05"},
      {"VT_DATE with time", Kind(hvtDate, [](auto& v) { v.VDate = 46086.75; }),
       "2026-03-05 18:00:00"},
      {"VT_DATE before 1899-12-30", Kind(hvtDate, [](auto& v) { v.VDate = -1.25; }),
       "1899-12-29 06:00:00"},
      {"VT_DATE a hair before midnight", Kind(hvtDate, [](auto& v) { v.VDate = 46086.9999999999; }),
       "2026-03-06"},
  };
  for (const TKindCase& c : cases) {
    THostItem item{};
    item.Value = c.value;
    // Caught per row, so one unreadable kind is reported by name and the remaining rows still run.
    try {
      EXPECT_EQ(GetParamValueStr(&item), c.text) << c.what;
    } catch (const Exception& e) {
      ADD_FAILURE() << c.what << ": " << e.Message();
    }
  }
}

TEST(HostVariant, SmallAndWideIntegersReadAsIntegers) {
  // The decimal is 2000 / 10^3, so a scaled value that comes out whole must read as an integer
  // too.
  const THostVariant values[] = {
      Kind(hvtSmallint, [](auto& v) { v.VSmallint = 2; }),
      Kind(hvtByte, [](auto& v) { v.VByte = 2; }),
      Kind(hvtInt64, [](auto& v) { v.VInt64 = 2; }),
      Decimal(3, false, 0, 2000),
  };
  for (const THostVariant& value : values)
    EXPECT_EQ(HostVariantToVariant(value).AsInteger(), 2) << value.VType;
}

TEST(HostVariant, KindsItCannotReadRaiseVariantError) {
  // Day 3000000 lies after 9999-12-31, which is day 2958465, and a NaN is no date at all. The
  // decimal is refused for its scale, since 28 is the highest an OLE decimal allows.
  const THostVariant values[] = {
      Kind(THostVarType(0x4008), [](auto&) {}),  // a reference to an OLE text
      Kind(THostVarType(0x2003), [](auto&) {}),  // an array of integers
      Kind(THostVarType(9), [](auto&) {}),       // an object
      Kind(hvtDate, [](auto& v) { v.VDate = 3'000'000; }),
      Kind(hvtDate, [](auto& v) { v.VDate = std::nan(""); }),
      Decimal(29, false, 0, 1),
  };
  for (const THostVariant& value : values)
    EXPECT_THROW(HostVariantToVariant(value), EVariantError) << value.VType;
}

}  // namespace
