/*
 * Checks conversion between UTF-8 and GBK with a Chinese text, ASCII and damaged bytes. The strict
 * conversions raise EConvertError in both directions, whereas the replacing one puts a question
 * mark for each bad byte and goes on. UTF-8 validation is tested by itself, with GBK bytes among
 * the inputs it must refuse.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Gbk.h"
#include "platform/rtl/Utf8.h"

namespace {

const std::string kDescription = "完成授权支付的支出、查询等功能";

TEST(Gbk, DescriptionRoundTripsThroughThirtyGbkBytes) {
  const std::string gbk = Utf8ToGbk(kDescription);
  EXPECT_EQ(gbk.size(), 30u);
  // "完" is CD EA in GBK; "、", the tenth character, is A1 A2.
  EXPECT_EQ(gbk.substr(0, 2), "\xCD\xEA");
  // Each character here takes two bytes, so the tenth starts at offset 9 * 2 = 18.
  EXPECT_EQ(gbk.substr(18, 2), "\xA1\xA2");
  EXPECT_EQ(GbkToUtf8(gbk), kDescription);
  EXPECT_EQ(Utf8ToGbk("Brindlemark"), "Brindlemark");
  EXPECT_EQ(Utf8ToGbk(""), "");
}

TEST(Gbk, BytesThatDoNotConvertRaise) {
  EXPECT_THROW(Utf8ToGbk("\xFF\xFE"), EConvertError);  // no UTF-8
  EXPECT_THROW(Utf8ToGbk("😀"), EConvertError);         // no GBK character
  EXPECT_THROW(GbkToUtf8("\xB4"), EConvertError);      // cut-off pair
  EXPECT_THROW(GbkToUtf8("ab\xFF"), EConvertError);
}

TEST(Gbk, ReplacingConversionMarksEachBadByte) {
  // The literal is split because a hex escape swallows every hex digit after it: unsplit, the
  // letters a and b would become part of the escapes before them.
  EXPECT_EQ(GbkToUtf8Replacing("\xCD\xEA"
                               "a\xFF"
                               "b\xB4"),
            "完a?b?");
}

TEST(Gbk, Utf8Validation) {
  EXPECT_TRUE(IsValidUtf8(kDescription));
  EXPECT_TRUE(IsValidUtf8("plain"));
  EXPECT_FALSE(IsValidUtf8(Utf8ToGbk(kDescription)));
  EXPECT_FALSE(IsValidUtf8("\xC0\xAF"));          // overlong
  EXPECT_FALSE(IsValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(IsValidUtf8("\xE5\xAE"));          // cut short
  EXPECT_FALSE(IsValidUtf8("\xF4\x90\x80\x80"));  // beyond U+10FFFF
}

}  // namespace
