// The records host and plug-in exchange, shared by both.
//
// Every member is one host word: 32 bits on a 32-bit build, where the byte
// offsets are exactly the host's, and pointer-sized on 64-bit, where each
// offset scales by the word size. The host owns every record and every object
// reached through them; the plug-in never frees or copies them and reads their
// members when it needs them.
//
// This header includes only the C++ standard library, so a 32-bit syntax
// check can prove the layout without the rest of the tree.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>

class TApplication;
class TScreen;
class TDbManager;

// The size of one host word, and a 32-bit byte offset of the host's scaled to
// this build.
inline constexpr size_t kHostWord = sizeof(void*);
constexpr size_t HostOffset(size_t offset32) { return offset32 / 4 * kHostWord; }

// A counted 8-bit text of the host: the address of its characters, which are
// preceded by a TCountedTextHeader and followed by a zero byte; nullptr is
// the empty text. shell/CountedText.h makes and reads them.
using TCountedText = char*;

struct TGUID {
  uint32_t D1;
  uint16_t D2;
  uint16_t D3;
  uint8_t D4[8];
};

// {00000000-0000-0000-C000-000000000046}
inline constexpr TGUID IID_IUnknown = {
    0x00000000, 0x0000, 0x0000, {0xC0, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x46}};

inline bool IsEqualGUID(const TGUID& a, const TGUID& b) {
  return a.D1 == b.D1 && a.D2 == b.D2 && a.D3 == b.D3 && std::memcmp(a.D4, b.D4, sizeof a.D4) == 0;
}

enum : int32_t { S_OK = 0, E_NOINTERFACE = static_cast<int32_t>(0x80004002u) };

// The kinds an item value may hold: the OLE variant type codes of texts,
// numbers and dates, and the host's own 8-bit text.
enum THostVarType : uint16_t {
  hvtEmpty = 0,
  hvtNull = 1,
  hvtSmallint = 2,  // VT_I2
  hvtInteger = 3,   // VT_I4
  hvtSingle = 4,    // VT_R4
  hvtDouble = 5,    // VT_R8
  hvtCurrency = 6,  // VT_CY
  hvtDate = 7,      // VT_DATE: days since 1899-12-30, the fraction the time of day
  hvtOleStr = 8,    // VT_BSTR
  hvtBoolean = 11,  // VT_BOOL
  hvtDecimal = 14,  // VT_DECIMAL: the whole 16 bytes, see THostDecimal
  hvtShortInt = 16,
  hvtByte = 17,
  hvtWord = 18,
  hvtLongWord = 19,
  hvtInt64 = 20,
  hvtUInt64 = 21,
  hvtInt = 22,   // VT_INT, 32 bits
  hvtUInt = 23,  // VT_UINT, 32 bits
  hvtString = 0x100,
};

// An OLE text (BSTR): the address of its UTF-16 characters, which are
// preceded by their length in bytes (32 bits) and followed by a zero
// character; nullptr is the empty text.
using TOleText = const char16_t*;

// An OLE variant: 16 bytes, the type code first and the value at byte 8.
struct THostVariant {
  uint16_t VType;
  uint16_t Reserved1;
  uint16_t Reserved2;
  uint16_t Reserved3;
  union {
    int8_t VShortInt;
    uint8_t VByte;
    int16_t VSmallint;
    uint16_t VWord;
    int32_t VInteger;
    uint32_t VLongWord;
    int64_t VInt64;
    uint64_t VUInt64;
    float VSingle;
    double VDouble;
    double VDate;
    int64_t VCurrency;  // 1/10000 of a unit
    int16_t VBoolean;   // -1 true, 0 false
    TCountedText VString;
    TOleText VOleStr;
    int64_t VRaw;
  };
};

// The layout of an OLE decimal, which fills the whole variant: a 96-bit
// unsigned whole number divided by 10 to the power Scale (0 to 28), negative
// when Sign has its top bit set.
struct THostDecimal {
  uint16_t VType;
  uint8_t Scale;
  uint8_t Sign;
  uint32_t Hi32;
  uint64_t Lo64;
};

// One item of a host list: the host's own members, then the value.
struct THostItem {
  void* HostMembers[12];
  THostVariant Value;
};

// A host list of items. GetItem is the thirteenth entry of the method table;
// the twelve before it are the host's own methods, which the plug-in never
// calls.
class THostItemList {
 public:
  virtual void HostMethod01() {}
  virtual void HostMethod02() {}
  virtual void HostMethod03() {}
  virtual void HostMethod04() {}
  virtual void HostMethod05() {}
  virtual void HostMethod06() {}
  virtual void HostMethod07() {}
  virtual void HostMethod08() {}
  virtual void HostMethod09() {}
  virtual void HostMethod10() {}
  virtual void HostMethod11() {}
  virtual void HostMethod12() {}
  virtual THostItem* GetItem(int32_t Index) = 0;

 protected:
  ~THostItemList() = default;
};

// Whom the plug-in tells when its last window has gone. PlugInReleased is the
// fourth entry of the method table, after the three every interface begins
// with; the plug-in neither adds nor releases a reference.
class IHostNotify {
 public:
  virtual int32_t QueryInterface(const TGUID& Iid, void** Obj) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;
  virtual void PlugInReleased(int32_t Handle) = 0;

 protected:
  ~IHostNotify() = default;
};

// The host's option record; the plug-in reads only the named members, the
// reserved words are the host's.
struct TSysOptions {
  void* HostReserved1[12];
  TCountedText ConfirmDeleteFlag;
  void* HostReserved2[6];
  int32_t DefaultBType;
  void* HostReserved3[13];
  TCountedText PleaFlag;
  void* HostReserved4[3];
  TCountedText StatusFlag;
  TCountedText BureauFlag;
  void* HostReserved5[1];
  int32_t BureauSource;
};

struct THostContext {
  int32_t Year;
  TDbManager* DbManager;
  void* Reserved;
  THostItemList* UserInfo;
  TSysOptions* SysOptions;
  THostItemList* UnitInfo;
};

// Filled in by the plug-in, except Handle, which the host sets.
struct TPlugInInfo {
  int32_t Handle;
  const char* ModuleName;
  const char* SystemName;
  const char* Description;
};

// The record whose address the host passes to ShowPlugInWindow.
struct TPlugInCallRecord {
  THostContext* HostContext;
  TPlugInInfo* PlugInInfo;
  IHostNotify* HostNotify;
  TApplication* HostApplication;
  TScreen* HostScreen;
};

static_assert(sizeof(THostVariant) == 16);
static_assert(sizeof(THostDecimal) == 16);
static_assert(offsetof(THostDecimal, Hi32) == 4);
static_assert(offsetof(THostVariant, VInteger) == 8);
static_assert(offsetof(THostItem, Value) == HostOffset(48));

static_assert(offsetof(TPlugInCallRecord, HostContext) == HostOffset(0));
static_assert(offsetof(TPlugInCallRecord, PlugInInfo) == HostOffset(4));
static_assert(offsetof(TPlugInCallRecord, HostNotify) == HostOffset(8));
static_assert(offsetof(TPlugInCallRecord, HostApplication) == HostOffset(12));
static_assert(offsetof(TPlugInCallRecord, HostScreen) == HostOffset(16));

static_assert(offsetof(THostContext, Year) == HostOffset(0));
static_assert(offsetof(THostContext, DbManager) == HostOffset(4));
static_assert(offsetof(THostContext, Reserved) == HostOffset(8));
static_assert(offsetof(THostContext, UserInfo) == HostOffset(12));
static_assert(offsetof(THostContext, SysOptions) == HostOffset(16));
static_assert(offsetof(THostContext, UnitInfo) == HostOffset(20));

static_assert(offsetof(TPlugInInfo, Handle) == HostOffset(0));
static_assert(offsetof(TPlugInInfo, ModuleName) == HostOffset(4));
static_assert(offsetof(TPlugInInfo, SystemName) == HostOffset(8));
static_assert(offsetof(TPlugInInfo, Description) == HostOffset(12));

static_assert(offsetof(TSysOptions, ConfirmDeleteFlag) == HostOffset(48));
static_assert(offsetof(TSysOptions, DefaultBType) == HostOffset(76));
static_assert(offsetof(TSysOptions, PleaFlag) == HostOffset(132));
static_assert(offsetof(TSysOptions, StatusFlag) == HostOffset(148));
static_assert(offsetof(TSysOptions, BureauFlag) == HostOffset(152));
static_assert(offsetof(TSysOptions, BureauSource) == HostOffset(160));

#if UINTPTR_MAX == 0xFFFFFFFFu
// On a 32-bit build the offsets are the host's bytes themselves.
static_assert(offsetof(THostItem, Value) == 48);
static_assert(offsetof(TSysOptions, BureauSource) == 160);
static_assert(offsetof(THostContext, UnitInfo) == 20);
static_assert(sizeof(TPlugInCallRecord) == 20);
#endif
