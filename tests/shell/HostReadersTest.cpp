// The readers of the host context the windows use.
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Clock.h"
#include "platform/rtl/Exceptions.h"
#include "shell/CountedText.h"
#include "shell/untPlugInEntry.h"
#include "support/TestHostItemList.h"

namespace {

TEST(GetParamValueStr, NullIsEmptyOtherValuesConvert) {
  // Null and the empty Variant both become empty text, so a caller cannot tell them apart
  // afterwards.
  TTestHostItemList list{Variant::Null(), Variant(5), Variant("320101"), Variant()};
  EXPECT_EQ(GetParamValueStr(list.GetItem(0)), "");
  EXPECT_EQ(GetParamValueStr(list.GetItem(1)), "5");
  EXPECT_EQ(GetParamValueStr(list.GetItem(2)), "320101");
  EXPECT_EQ(GetParamValueStr(list.GetItem(3)), "");
}

TEST(GetFirstParamStr, ReadsItemZeroAndRaisesOnNull) {
  TTestHostItemList user{Variant("u007")};
  EXPECT_EQ(GetFirstParamStr(&user), "u007");
  // Unlike GetParamValueStr, this reader does not turn Null into empty text.
  TTestHostItemList nullUser{Variant::Null()};
  EXPECT_THROW(GetFirstParamStr(&nullUser), EVariantError);
}

TEST(GetCurDateStr, FormatsTheClockDateWithHyphens) {
  // A one-digit month and day show that both are padded to two digits.
  SetTodayForTesting(2026, 3, 5);
  EXPECT_EQ(GetCurDateStr(), "2026-03-05");
  // Without this the fixed date would carry over into later tests.
  ResetToday();
}

// A host context with a unit list and options, installed as HostContext.
class IsPleaAllowedTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // HostContext is global and will point into this fixture, so the previous value must be back
    // before the fixture is destroyed.
    saved_ = HostContext;
    context_.UnitInfo = &unit_;
    context_.SysOptions = &options_;
    HostContext = &context_;
  }
  void TearDown() override {
    HostContext = saved_;
    FreeCountedText(options_.PleaFlag);
  }
  // Replaces both inputs of the check. The old flag text is freed first because the fixture owns
  // it; an empty flag is stored as nil, which is what NewCountedText returns for it.
  void Configure(const char* unitCode, const char* pleaFlag) {
    unit_.SetValue(0, Variant(unitCode));
    FreeCountedText(options_.PleaFlag);
    options_.PleaFlag = NewCountedText(pleaFlag);
  }

  TTestHostItemList unit_;
  TSysOptions options_{};
  THostContext context_{};
  THostContext* saved_ = nullptr;
};

TEST_F(IsPleaAllowedTest, NeedsSixCharacterCodeEndingIn001AndFlag1) {
  // The rows vary one condition at a time: five and seven characters, another ending, 001 at the
  // front instead of the end, and a flag of "11", which shows that the whole flag must equal "1".
  struct Case {
    const char* unitCode;
    const char* pleaFlag;
    bool allowed;
  } cases[] = {
      {"320001", "1", true},  {"32001", "1", false},   {"3200001", "1", false},
      {"320002", "1", false}, {"320001", "0", false},  {"320001", "", false},
      {"001320", "1", false}, {"320001", "11", false},
  };
  for (const Case& c : cases) {
    Configure(c.unitCode, c.pleaFlag);
    EXPECT_EQ(IsPleaAllowed(&unit_), c.allowed) << c.unitCode << " flag '" << c.pleaFlag << "'";
  }
}

TEST_F(IsPleaAllowedTest, NoUnitInfoInTheContextIsFalseWhateverListIsPassed) {
  Configure("320001", "1");
  // The list passed in would qualify, yet the missing list in the context decides. The second half
  // removes the context itself, which must also give False rather than a crash.
  context_.UnitInfo = nullptr;
  EXPECT_FALSE(IsPleaAllowed(&unit_));
  HostContext = nullptr;
  EXPECT_FALSE(IsPleaAllowed(&unit_));
}

}  // namespace
