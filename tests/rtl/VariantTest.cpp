/*
 * Fixes how a Variant converts to text, integer, double, currency and boolean, and when two of
 * them are equal. An empty Variant converts to a neutral value such as 0 or False, while Null
 * raises an error everywhere except through VarToStr. Failed conversions go through
 * ExpectConversionError, which compares the complete message including the source and target type
 * names. Currency values are built from raw counts of ten-thousandths, so 125000 stands for 12.5.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/Variant.h"

namespace {

// Runs the action and passes only if it throws EVariantError with exactly this message. Another
// exception type is not caught here and fails the test through the framework.
void ExpectConversionError(const std::function<void()>& action, const std::string& message) {
  try {
    action();
    ADD_FAILURE() << "no error, expected: " << message;
  } catch (const EVariantError& error) {
    EXPECT_EQ(error.Message(), message);
  }
}

TEST(Variant, ToTextForEveryKind) {
  // 0.1 + 0.2 is slightly more than 0.3 in binary, so the expected "0.3" requires the text to be
  // rounded to fewer digits than a double holds.
  const struct {
    Variant value;
    const char* text;
  } cases[] = {
      {Variant(), ""},
      {Variant(true), "True"},
      {Variant(false), "False"},
      {Variant(-42), "-42"},
      {Variant(int64_t{9000000000}), "9000000000"},
      {Variant(12.5), "12.5"},
      {Variant(0.1 + 0.2), "0.3"},
      {Variant(Currency::FromRaw(125000)), "12.5"},
      {Variant("单位"), "单位"},
      {Variant(std::string()), ""},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.value.AsString(), c.text);
    EXPECT_EQ(VarToStr(c.value), c.text);
  }
}

TEST(Variant, NullGivesEmptyTextOnlyThroughVarToStr) {
  const Variant null = Variant::Null();
  EXPECT_TRUE(null.IsNull());
  EXPECT_FALSE(null.IsEmpty());
  EXPECT_EQ(VarToStr(null), "");
  // The direct conversions raise even for text; only the target type in the message changes.
  ExpectConversionError([&] { null.AsString(); },
                        "Could not convert variant of type (Null) into type (String)");
  ExpectConversionError([&] { null.AsInteger(); },
                        "Could not convert variant of type (Null) into type (Integer)");
  ExpectConversionError([&] { null.AsDouble(); },
                        "Could not convert variant of type (Null) into type (Double)");
  ExpectConversionError([&] { null.AsCurrency(); },
                        "Could not convert variant of type (Null) into type (Currency)");
  ExpectConversionError([&] { null.AsBoolean(); },
                        "Could not convert variant of type (Null) into type (Boolean)");
}

TEST(Variant, NumbersFromTextAndOtherKinds) {
  EXPECT_EQ(Variant("  17 ").AsInteger(), 17);
  EXPECT_EQ(Variant("2.5").AsInteger(), 2);  // halves go to the even neighbour
  EXPECT_EQ(Variant("3.5").AsInteger(), 4);
  EXPECT_EQ(Variant(-2.5).AsInteger(), -2);
  // Raw 25000 is 2.5 and goes to the even 2; -35000 is -3.5 and goes to -4. Raw -25001 is -2.5001,
  // already past the half, so it goes to the nearer -3.
  EXPECT_EQ(Variant(Currency::FromRaw(25000)).AsInteger(), 2);
  EXPECT_EQ(Variant(Currency::FromRaw(-35000)).AsInteger(), -4);
  EXPECT_EQ(Variant(Currency::FromRaw(-25001)).AsInteger(), -3);
  // True is -1 as an integer, the OLE convention, not 1.
  EXPECT_EQ(Variant(true).AsInteger(), -1);
  EXPECT_EQ(Variant().AsInteger(), 0);
  EXPECT_EQ(Variant("12.5").AsDouble(), 12.5);
  // 0.00015 is 1.5 ten-thousandths, which rounds to 2.
  EXPECT_EQ(Variant("0.00015").AsCurrency().Raw(), 2);
  EXPECT_EQ(Variant(7).AsCurrency(), Currency(7));
  EXPECT_EQ(Variant(0.1).AsCurrency().Raw(), 1000);
  EXPECT_EQ(Variant(Currency::FromRaw(5)).AsDouble(), 0.0005);
}

TEST(Variant, TextThatIsNoNumberRaises) {
  const Variant text("abc");
  ExpectConversionError([&] { text.AsInteger(); },
                        "Could not convert variant of type (String) into type (Integer)");
  ExpectConversionError([&] { text.AsDouble(); },
                        "Could not convert variant of type (String) into type (Double)");
  ExpectConversionError([&] { text.AsCurrency(); },
                        "Could not convert variant of type (String) into type (Currency)");
  ExpectConversionError([&] { text.AsBoolean(); },
                        "Could not convert variant of type (String) into type (Boolean)");
  // Empty text is not a number and raises, although an empty Variant reads as 0.
  ExpectConversionError([] { Variant("").AsInteger(); },
                        "Could not convert variant of type (String) into type (Integer)");
  // 1e300 is a valid double but exceeds the range of both targets, so overflow must raise rather
  // than wrap or saturate.
  ExpectConversionError([] { Variant(1e300).AsInteger(); },
                        "Could not convert variant of type (Double) into type (Integer)");
  ExpectConversionError([] { Variant(1e300).AsCurrency(); },
                        "Could not convert variant of type (Double) into type (Currency)");
}

TEST(Variant, BooleansFromTextAndNumbers) {
  // Text is matched against the two words regardless of letter case and outer blanks; numeric text
  // counts as True unless it is zero.
  EXPECT_TRUE(Variant("true").AsBoolean());
  EXPECT_FALSE(Variant(" FALSE ").AsBoolean());
  EXPECT_TRUE(Variant("2").AsBoolean());
  EXPECT_FALSE(Variant("0").AsBoolean());
  EXPECT_TRUE(Variant(-1).AsBoolean());
  EXPECT_FALSE(Variant(Currency()).AsBoolean());
  EXPECT_FALSE(Variant().AsBoolean());
}

TEST(Variant, EqualityTreatsNullAsEqualOnlyToNull) {
  EXPECT_TRUE(Variant::Null() == Variant::Null());
  EXPECT_FALSE(Variant::Null() == Variant(""));
  EXPECT_FALSE(Variant::Null() == Variant(0));
  // Null differs even from the empty Variant, so the two must not be merged into one "no value"
  // state.
  EXPECT_FALSE(Variant::Null() == Variant());
  EXPECT_TRUE(Variant() == Variant());
  EXPECT_TRUE(Variant(5) == Variant(5.0));
  EXPECT_TRUE(Variant(Currency::FromRaw(125000)) == Variant(12.5));
  // Text against a number compares by numeric value, so the spelling of the number does not
  // matter.
  EXPECT_TRUE(Variant("12.5") == Variant(12.5));
  // Text that is no number makes the comparison False; it must not raise as AsInteger does.
  EXPECT_FALSE(Variant("abc") == Variant(0));
  EXPECT_TRUE(Variant("Def") == Variant("Def"));
  EXPECT_FALSE(Variant("Def") == Variant("def"));
  EXPECT_TRUE(Variant(true) == Variant(-1));
  EXPECT_TRUE(Variant(Currency(3)) == Variant(Currency(3)));
  // The values differ by 0.0001, the smallest currency step, so the comparison may not use a
  // tolerance.
  EXPECT_FALSE(Variant(Currency::FromRaw(1)) == Variant(Currency::FromRaw(2)));
}

}  // namespace
