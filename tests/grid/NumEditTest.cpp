/*
 * Types into and assigns to an amount box and checks the two things it holds: the text on show and
 * the value kept at a fixed number of decimals. Typing that does not fit is dropped silently,
 * while a bad assignment from code raises; both leave the old value. Focus moving to the second
 * box triggers the formatting, and a shared log records OnChange and OnExit in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/numedit/PBNumEdit.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Forms.h"

namespace {

// Two amount boxes on a shown form, so that focus moves between them as the
// user's Tab or mouse would move it.
class NumEditTest : public ::testing::Test {
 protected:
  NumEditTest() : form(New<TForm>(nullptr)) {
    amount = AddEdit();
    other = AddEdit();
    amount->OnChange = [this](TObject*) { log.push_back("change " + amount->Value()); };
    amount->OnExit = [this](TObject*) { log.push_back("exit " + amount->Text()); };
    form->Show();
    // Focus has to start in this box, or moving it to the other one would not be an exit from
    // here.
    form->UserFocus(amount);
  }

  TPBNumEdit* AddEdit() {
    auto* edit = New<TPBNumEdit>(form.get());
    edit->SetParent(form.get());
    return edit;
  }

  TOwned<TForm> form;
  TPBNumEdit* amount;
  TPBNumEdit* other;
  std::vector<std::string> log;
};

TEST_F(NumEditTest, TypedNumbersAreKeptWithTheirDecimals) {
  struct Case {
    std::string typed;
    std::string value;
  };
  // The value is padded to two decimals and loses its commas, while the text stays as typed as
  // long as the box has the focus. An empty box and a lone minus count as zero.
  const std::vector<Case> cases = {
      {"12.5", "12.50"}, {"100", "100.00"}, {"1,234.56", "1234.56"}, {" 7 ", "7.00"},
      {"-3.1", "-3.10"}, {".5", "0.50"},    {"5.", "5.00"},          {"", "0.00"},
      {"-", "0.00"},     {"0.01", "0.01"},
  };
  for (const Case& c : cases) {
    amount->UserType(c.typed);
    EXPECT_EQ(amount->Value(), c.value) << c.typed;
    EXPECT_EQ(amount->Text(), c.typed);
  }
}

TEST_F(NumEditTest, TypingThatIsNoNumberLeavesTheValueAlone) {
  amount->UserType("42.25");
  log.clear();
  // The list covers too many decimals (12.345), misplaced commas (1,23), full-width digits and a
  // number too large to hold. Each time the text falls back to 42.25 too.
  for (const std::string bad : {"abc", "12a", "1e3", "+5", "12.345", "1,23", "1,,23", "12,34.5",
                                "1.2.3", "--1", "１２", "99999999999999999999"}) {
    amount->UserType(bad);
    EXPECT_EQ(amount->Value(), "42.25") << bad;
    EXPECT_EQ(amount->Text(), "42.25") << bad;
  }
  EXPECT_TRUE(log.empty());
}

TEST_F(NumEditTest, ValuesReadBackAsExactMoney) {
  amount->UserType("0.1");
  other->SetAsFloat(0.1 + 0.2);  // 0.30000000000000004 as a double
  EXPECT_EQ(other->Value(), "0.30");
  EXPECT_EQ((amount->AsCurrency() + other->AsCurrency()).Raw(), 4000);
  // Rounding changes the kept value and not just its display: 123.4567 becomes 123.46, so Raw,
  // which counts ten-thousandths, reads 1234600.
  other->SetAsCurrency(Currency::FromRaw(1234567));  // 123.4567
  EXPECT_EQ(other->Value(), "123.46");
  EXPECT_EQ(other->AsCurrency().Raw(), 1234600);
  // This rounds to zero, and the zero carries no minus sign.
  other->SetValue("-0.004");
  EXPECT_EQ(other->Value(), "0.00");
  other->SetValue("8");
  EXPECT_THROW(other->SetValue("abc"), EConvertError);
  EXPECT_EQ(other->Value(), "8.00");
  other->SetText("");
  EXPECT_EQ(other->Value(), "0.00");
}

TEST_F(NumEditTest, OnChangeRunsForEachAcceptedEditOnly) {
  amount->UserType("1");
  amount->UserType("12");
  amount->UserType("12x");
  // The box still shows 12 after the refused 12x, so this changes nothing and runs no event; nor
  // does the assignment from code below.
  amount->UserType("12");
  amount->SetAsFloat(50);
  EXPECT_EQ(log, (std::vector<std::string>{"change 1.00", "change 12.00"}));
}

TEST_F(NumEditTest, LeavingTheBoxFormatsItBeforeOnExit) {
  amount->SetNumberFormat(nfThousands);
  amount->UserType("1234567.8");
  form->UserFocus(other);
  EXPECT_EQ(amount->Text(), "1,234,567.80");
  EXPECT_EQ(amount->Value(), "1234567.80");
  // Coming back shows the plain value to edit.
  form->UserFocus(amount);
  EXPECT_EQ(amount->Text(), "1234567.80");
  EXPECT_EQ(log, (std::vector<std::string>{"change 1234567.80", "exit 1,234,567.80"}));
}

TEST_F(NumEditTest, APercentageBoxRefusesWhatItCannotHold) {
  amount->SetMaxValue(100);
  amount->SetMaxLength(6);
  // A refused entry expects the last accepted value. 100.01 fits the six characters but exceeds
  // the maximum; 0050.00 is within the maximum but has seven characters.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"30", "30.00"},  {"100", "100.00"},  {"100.01", "100.00"},
      {"-1", "100.00"}, {"99.99", "99.99"}, {"0050.00", "99.99"}};
  for (const auto& [typed, value] : cases) {
    amount->UserType(typed);
    EXPECT_EQ(amount->Value(), value) << typed;
  }
  EXPECT_THROW(amount->SetAsFloat(150), EConvertError);
  EXPECT_EQ(amount->Value(), "99.99");
  other->SetAsFloat(100 - amount->AsFloat());
  EXPECT_EQ(other->Value(), "0.01");
}

TEST_F(NumEditTest, DecimalsRuleTheKeptValue) {
  amount->SetDecimals(4);
  amount->UserType("1.2355");
  EXPECT_EQ(amount->Value(), "1.2355");
  // Fewer decimals round what is already kept: 1.2355 becomes 1.24 here, and 1 when the decimals
  // drop to 0. The 3.5 typed after that is refused, so the 1 stays.
  amount->SetDecimals(2);
  EXPECT_EQ(amount->Value(), "1.24");
  EXPECT_EQ(amount->AsCurrency().Raw(), 12400);
  amount->SetDecimals(0);
  amount->UserType("3.5");
  EXPECT_EQ(amount->Value(), "1");
  EXPECT_THROW(amount->SetDecimals(5), EInvalidOperation);
  EXPECT_THROW(amount->SetDecimals(-1), EInvalidOperation);
  EXPECT_EQ(amount->Decimals(), 0);
}

TEST_F(NumEditTest, AReadOnlyOrDisabledBoxTakesNoTyping) {
  amount->SetReadOnly(true);
  amount->UserType("5");
  other->SetEnabled(false);
  other->UserType("6");
  EXPECT_EQ(amount->Value(), "0.00");
  EXPECT_EQ(other->Value(), "0.00");
  EXPECT_TRUE(log.empty());
}

}  // namespace
