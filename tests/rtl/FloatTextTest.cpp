/*
 * Pins down how doubles become text and how text becomes doubles again. A table drives FloatToStr
 * through plain, scientific and non-finite values, StrToFloat then has to restore values from such
 * text, and malformed texts go through both TryStrToFloat and the raising StrToFloat. The
 * directions are not symmetric: NAN and INF are written, but "nan" and "inf" are refused as input.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatText.h"

namespace {

struct TFloatCase {
  double value;
  const char* text;
};

TEST(FloatText, GeneralFormIsShortestWithinFifteenDigits) {
  // Rounding to 15 digits comes before the choice of form, so 9999999999999999 becomes 1E16.
  // Fifteen integer digits still print plainly and 1e15 switches to the exponent; at the small end
  // 0.00001 is plain and 0.0000015 is not.
  const TFloatCase cases[] = {
      {12.5, "12.5"},
      {100, "100"},
      {0.1, "0.1"},
      {1234567.89, "1234567.89"},
      {0.1 + 0.2, "0.3"},  // 0.30000000000000004 within 15 digits
      {-3.25, "-3.25"},
      {0, "0"},
      {-0.0, "0"},
      {1.0 / 3, "0.333333333333333"},
      {2.0 / 3, "0.666666666666667"},
      {123456789012345.0, "123456789012345"},
      {999999999999999.0, "999999999999999"},
      {1e15, "1E15"},
      {1.5e20, "1.5E20"},
      {0.00001, "0.00001"},
      {0.0000015, "1.5E-6"},
      {-1e-7, "-1E-7"},
      {9999999999999999.0, "1E16"},
      {123456789.1234, "123456789.1234"},      // money with four decimals stays whole
      {100000000000000.5, "100000000000000"},  // exact ties round to the even digit
      {100000000000001.5, "100000000000002"},
      {0.1 + 0.7, "0.8"},  // 0.7999999999999999 needs 16 digits
      {std::numeric_limits<double>::quiet_NaN(), "NAN"},
      {std::numeric_limits<double>::infinity(), "INF"},
      {-std::numeric_limits<double>::infinity(), "-INF"},
  };
  for (const auto& c : cases) EXPECT_EQ(FloatToStr(c.value), c.text) << c.text;
}

TEST(FloatText, TextToFloatReadsBackTheGeneralForm) {
  // These values need at most 15 digits, so exact equality holds. A sum such as 0.1 + 0.2 would
  // come back as the different double 0.3.
  for (double value : {12.5, 1234567.89, -3.25, 1.5e20, 1.5e-6, 0.1, 1e300}) {
    EXPECT_EQ(StrToFloat(FloatToStr(value)), value) << value;
  }
  EXPECT_EQ(StrToFloat(" 2. "), 2.0);
  EXPECT_EQ(StrToFloat("-.5"), -0.5);
  EXPECT_EQ(StrToFloat("1e+2"), 100.0);
  EXPECT_EQ(StrToFloat("0012.50"), 12.5);
  // Since -0.0 == 0.0, only the sign bit can show that the minus was kept.
  EXPECT_TRUE(std::signbit(StrToFloat("-0")));
  EXPECT_EQ(StrToFloat("-1234567.8901"), -1234567.8901);
}

TEST(FloatText, TextThatIsNoNumberRaises) {
  for (const char* text :
       {"", "abc", "1,5", "1.2.3", "nan", "inf", "1e", "1e999", "0x1p3", "- 1"}) {
    double value = 7;
    EXPECT_FALSE(TryStrToFloat(text, value)) << text;
    EXPECT_EQ(value, 7) << text;
    try {
      StrToFloat(text);
      ADD_FAILURE() << text;
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.Message(), "'" + std::string(text) + "' is not a valid floating point value");
    }
  }
}

}  // namespace
