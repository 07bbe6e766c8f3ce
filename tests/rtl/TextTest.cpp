/*
 * Pins down the text helpers by literal input and expected result: trimming, quoting, letter case,
 * integer conversion and printf-like formatting. Most table loops stream the input into the
 * failure message, so a failing row names itself. Where an error is expected, the tests catch
 * EConvertError and mostly compare its exact message, so rewording a message breaks them. The
 * tests share no state and may run in any order.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Text.h"

namespace {

struct TTrimCase {
  std::string text;
  std::string both;
  std::string left;
  std::string right;
};

TEST(Text, TrimRemovesBlanksAndControlCharacters) {
  // The last row gives explicit lengths because a plain literal would end at its first zero byte
  // and make an empty string.
  const TTrimCase cases[] = {
      {"  a b  ", "a b", "a b  ", "  a b"},
      {"\t\r\n x \x01", "x", "x \x01", "\t\r\n x"},
      {"", "", "", ""},
      {" \t ", "", "", ""},
      {"　中文 ", "　中文", "　中文 ", "　中文"},  // a full-width space is text
      {std::string("\0a\0", 3), "a", std::string("a\0", 2), std::string("\0a", 2)},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Trim(c.text), c.both) << c.text;
    EXPECT_EQ(TrimLeft(c.text), c.left) << c.text;
    EXPECT_EQ(TrimRight(c.text), c.right) << c.text;
  }
}

TEST(Text, QuotedStrDoublesEmbeddedQuotes) {
  EXPECT_EQ(QuotedStr("O'Brien"), "'O''Brien'");
  EXPECT_EQ(QuotedStr(""), "''");
  EXPECT_EQ(QuotedStr("''"), "''''''");
  EXPECT_EQ(QuotedStr("1' or '1'='1"), "'1'' or ''1''=''1'");
}

TEST(Text, CaseChangesAndComparisonsTouchAsciiLettersOnly) {
  EXPECT_EQ(UpperCase("abc_xyz 中文"), "ABC_XYZ 中文");
  EXPECT_EQ(LowerCase("ABC_XYZ Ä"), "abc_xyz Ä");
  EXPECT_TRUE(SameText("Def", "dEF"));
  EXPECT_FALSE(SameText("Def", "Def "));
  // Both texts compare as upper case, so C against D decides; further down, "ab" precedes "abc"
  // because the common part is equal and it is shorter.
  EXPECT_EQ(CompareText("abc", "ABD"), -1);
  EXPECT_EQ(CompareText("ABC", "abc"), 0);
  EXPECT_EQ(CompareText("ab", "abc"), -1);
  // Upper-cased comparison: '_' lies above 'Z'.
  EXPECT_GT(CompareText("_", "a"), 0);
}

TEST(Text, IntegerTextConversions) {
  // The lowest int is written as -2147483647 - 1 because 2147483648 does not fit an int as a
  // literal.
  struct {
    const char* text;
    bool valid;
    int value;
  } cases[] = {
      {"42", true, 42},
      {" -17 ", true, -17},
      {"+5", true, 5},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, -2147483647 - 1},
      {"2147483648", false, 0},
      {"12.5", false, 0},
      {"", false, 0},
      {"1 2", false, 0},
      {"abc", false, 0},
      {"-", false, 0},
      {"0x10", false, 0},
      {"99999999999999999999", false, 0},
  };
  for (const auto& c : cases) {
    int value = -99;
    EXPECT_EQ(TryStrToInt(c.text, value), c.valid) << c.text;
    // No row parses to -99, so getting it back proves that the default was used.
    EXPECT_EQ(StrToIntDef(c.text, -99), c.valid ? c.value : -99) << c.text;
    if (c.valid) {
      EXPECT_EQ(StrToInt(c.text), c.value) << c.text;
    }
  }
  try {
    StrToInt("x1");
    // Reached only when StrToInt returns; without it a missing exception would pass unnoticed.
    ADD_FAILURE();
  } catch (const EConvertError& error) {
    EXPECT_EQ(error.Message(), "'x1' is not a valid integer value");
  }
  int64_t wide = 0;
  EXPECT_TRUE(TryStrToInt64("-9223372036854775808", wide));
  EXPECT_EQ(wide, INT64_MIN);
  EXPECT_FALSE(TryStrToInt64("9223372036854775808", wide));
  EXPECT_EQ(IntToStr(INT64_MIN), "-9223372036854775808");
}

TEST(Text, FormatFillsTextsAndIntegersInOrder) {
  EXPECT_EQ(Format("一个名为%s的TAdoConn对象已经存在！", "Def"),
            "一个名为Def的TAdoConn对象已经存在！");
  EXPECT_EQ(Format("List index out of bounds (%d)", -1), "List index out of bounds (-1)");
  // The doubled percent sign takes no argument: 30 fills %d and one literal sign follows.
  EXPECT_EQ(Format("%s=%d%%", std::string("rate"), 30), "rate=30%");
  EXPECT_EQ(Format("no arguments"), "no arguments");
  EXPECT_EQ(Format("%s", "extra arguments are ignored", 1), "extra arguments are ignored");
  EXPECT_EQ(Format("%s", "100%s"), "100%s");  // an argument is not read as a format
}

TEST(Text, FormatWithMissingOrMismatchedArgumentRaises) {
  // Given the single text "one", the first format runs out of arguments at its second %s, and %d
  // meets a text where it needs an integer.
  const char* formats[] = {"%s and %s", "%d", "%x", "trailing %"};
  for (const char* format : formats) {
    try {
      Format(format, "one");
      ADD_FAILURE() << format;
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(),
                std::string("Format '") + format + "' invalid or incompatible with argument");
    }
  }
  // The mismatch also counts the other way round: an integer is not turned into text for %s.
  EXPECT_THROW(Format("%s", 5), EConvertError);
}

}  // namespace
