/*
 * Checks the conversion of UTF-8 to UTF-16 with a table of named cases, each run as its own
 * parameterised test. Well-formed text must keep its characters, while a malformed sequence must
 * become one U+FFFD, however many bytes it spans.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Utf8.h"

namespace {

struct Utf16Case {
  // Becomes part of the test's name, so it must be unique and free of spaces.
  const char* what;
  std::string utf8;
  std::u16string utf16;
};

class Utf8ToUtf16Test : public ::testing::TestWithParam<Utf16Case> {};

TEST_P(Utf8ToUtf16Test, ConvertsAndReplacesEachBadSequenceOnce) {
  EXPECT_EQ(Utf8ToUtf16(GetParam().utf8), GetParam().utf16);
}

// "\xFF" stands apart from "b" because b is a hex digit and would join the escape. The surrogate
// row encodes U+D800, the last row U+110000.
INSTANTIATE_TEST_SUITE_P(
    Cases, Utf8ToUtf16Test,
    ::testing::Values(Utf16Case{"Chinese", "a万元", u"a万元"},
                      Utf16Case{"BeyondTheBasicPlane", "😀", u"\xD83D\xDE00"},
                      Utf16Case{"WrittenReplacementCharacter", "\xEF\xBF\xBD", u"\xFFFD"},
                      Utf16Case{"StrayByte",
                                "a\xFF"
                                "b",
                                u"a\xFFFD"
                                "b"},
                      Utf16Case{"CutShortBeforeAnotherCharacter", "\xE5\xAEx", u"\xFFFDx"},
                      Utf16Case{"CutShortAtTheEnd", "a\xE5\xAE", u"a\xFFFD"},
                      Utf16Case{"Overlong", "\xC0\xAF", u"\xFFFD"},
                      Utf16Case{"Surrogate", "\xED\xA0\x80", u"\xFFFD"},
                      Utf16Case{"BeyondTheLastCodePoint", "\xF4\x90\x80\x80", u"\xFFFD"}),
    [](const ::testing::TestParamInfo<Utf16Case>& info) { return std::string(info.param.what); });

}  // namespace
