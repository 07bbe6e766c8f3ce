// Reading form resources: an inherited chain, binding by name, and the
// reader's errors with file and line.
#include <gtest/gtest.h>

#include <utility>

#include "HeadlessFixture.h"
#include "TestForms.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/FormResourceLexer.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Published.h"
#include "platform/vcl/Screen.h"

namespace {
// Registers both levels of the chain, because the dialog's resource starts with "inherited" and
// changes a panel that the base's resource creates.
class FormResourceTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    SetResource("TfrmTestBase", kTestBaseResource);
    SetResource("TfrmTestDialog", kTestDialogResource);
  }
};

TEST_F(FormResourceTest, DerivedFormReadsBaseResourceFirstAndBindsItsOwnHandlers) {
  TOwned<TfrmTestDialog> form(New<TfrmTestDialog>(Application));

  // The most derived FormCreate is bound; it calls the base's itself.
  EXPECT_EQ(form->log, (std::vector<std::string>{"base create", "dialog create"}));
  // The derived text is applied over the base's: name and caption are replaced, while Width and
  // KeyPreview, which it doesn't mention, keep the base's values.
  EXPECT_EQ(form->Name(), "frmTestDialog");
  EXPECT_EQ(form->Caption(), "支付范围划分");
  EXPECT_EQ(form->Width(), 400);
  EXPECT_TRUE(form->KeyPreview());
  EXPECT_EQ(form->BorderIcons(), TBorderIcons{biSystemMenu});
  EXPECT_FALSE(form->Visible());

  // The inherited panel keeps its alignment and takes the derived height.
  ASSERT_NE(form->pnlTop, nullptr);
  // The base gives the panel alTop and a height of 40, the dialog raises that to 50, and the
  // alignment stretches it across the form's 400.
  EXPECT_EQ(form->pnlTop->BoundsRect(), (TRect{0, 0, 400, 50}));
  ASSERT_NE(form->edtFirst, nullptr);
  EXPECT_EQ(form->edtFirst->Parent(), form.get());
  // The edit's own resource sets no font; name and charset come from the form.
  EXPECT_EQ(form->edtFirst->Font()->Name(), "宋体");
  EXPECT_EQ(form->edtFirst->Font()->Charset(), GB2312_CHARSET);

  // Tab orders apply once every sibling exists, whatever the file order.
  EXPECT_EQ(form->edtFirst->TabOrder(), 0);
  // edtSecond stands before edtFirst in the resource, so applying each TabOrder as it is read
  // could leave the two swapped.
  EXPECT_EQ(form->edtSecond->TabOrder(), 1);
  EXPECT_EQ(form->btnOk->TabOrder(), 2);

  // The selection read before the entries applies after them, silently.
  EXPECT_EQ(form->cbUnit->ItemIndex(), 1);
  // ItemIndex counts from 0, so 1 selects the second entry. The log checked above has no "unit
  // change" entry, which shows that loading the selection raised no OnChange.
  EXPECT_EQ(form->cbUnit->Text(), "万元");
}

TEST_F(FormResourceTest, ShowingCentresOnScreenAndFocusesFirstTabStop) {
  TOwned<TfrmTestDialog> form(New<TfrmTestDialog>(Application));
  form->Show();
  // poDesktopCenter overrides the resource's Left = 192 and Top = 0 when the form is shown: (1024
  // - 400) / 2 = 312 and (768 - 300) / 2 = 234.
  EXPECT_EQ(form->Left(), (1024 - 400) / 2);
  EXPECT_EQ(form->Top(), (768 - 300) / 2);
  EXPECT_EQ(form->ActiveControl(), form->edtFirst);
  EXPECT_EQ(form->log.back(), "show");
}

TEST_F(FormResourceTest, FreedComponentClearsItsPublishedField) {
  TOwned<TfrmTestDialog> form(New<TfrmTestDialog>(Application));
  TObject::Free(form->edtSecond);
  EXPECT_EQ(form->edtSecond, nullptr);
  // The form starts with five direct children: pnlTop, edtSecond, edtFirst, cbUnit and btnOk.
  EXPECT_EQ(form->ControlCount(), 4);
}

// A form class that has no resource of its own nor any ancestor's.
class TfrmUndescribed : public TForm {
  QS_CLASS(TfrmUndescribed, TForm)

 public:
  using TForm::TForm;
};
// The empty braces publish nothing, as this class has no fields or handlers to bind.
QS_IMPLEMENT_COMPONENT(TfrmUndescribed, TForm, {})

TEST_F(FormResourceTest, FormClassWithoutResourceCannotBeCreated) {
  // Taken before the attempt, so that a form left on the screen's list by the failed constructor
  // would show up as a difference.
  const int forms = Screen->FormCount();
  EXPECT_THROW(
      {
        try {
          // The inner catch checks the text and throws again, so that the enclosing EXPECT_THROW
          // still sees the exception and checks its type.
          New<TfrmUndescribed>(Application);
        } catch (const EFilerError& e) {
          EXPECT_EQ(e.Message(), "Resource TfrmUndescribed not found");
          throw;
        }
      },
      EFilerError);
  EXPECT_EQ(Screen->FormCount(), forms);
  // A plain TForm needs none.
  TOwned<TForm> plain(New<TForm>(Application));
  EXPECT_EQ(Screen->FormCount(), forms + 1);
}

// A form class for the reader's error cases.
class TfrmBroken : public TForm {
  QS_CLASS(TfrmBroken, TForm)

 public:
  using TForm::TForm;
  // The error cases depend on exactly these entries: FormCreate exists but lacks the key press
  // signature, pnlMain is a TPanel, and names such as pnlInner or mnuMain are absent.
  static void RegisterPublished(TClass* c) {
    QS_PUBLISH_METHOD(c, TfrmBroken, FormCreate);
    QS_PUBLISH_FIELD(c, TfrmBroken, pnlMain);
    QS_PUBLISH_FIELD(c, TfrmBroken, ilMain);
  }
  TPanel* pnlMain = nullptr;
  TImageList* ilMain = nullptr;
  // Needs no body: it is there to be found by name and to have its signature compared with the
  // event's.
  void FormCreate(TObject* Sender) {}
};
QS_IMPLEMENT_COMPONENT(TfrmBroken, TForm, TfrmBroken::RegisterPublished(c))

struct ReaderErrorCase {
  // Also becomes the test's name, so it must stay unique after characters other than letters and
  // digits have turned into underscores.
  const char* what;
  std::string resource;
  // The full expected text, including file and line; it is compared for equality, not searched for
  // a part.
  std::string message;
};

class FormResourceErrorTest : public HeadlessFixture,
                              public ::testing::WithParamInterface<ReaderErrorCase> {};

// Runs once for each entry in the list below. Besides the message it checks that a constructor
// that fails halfway takes the form back out of both the screen's list and its owner.
TEST_P(FormResourceErrorTest, ReportsFileAndLineAndLeavesNoForm) {
  const ReaderErrorCase& c = GetParam();
  SetResource("TfrmBroken", c.resource);
  const int forms = Screen->FormCount();
  const int owned = Application->ComponentCount();
  try {
    New<TfrmBroken>(Application);
    // Reached when no exception came. FAIL returns from the test, so the counts below are not
    // checked in that case.
    FAIL() << "no error for " << c.what;
  } catch (const EFilerError& e) {
    EXPECT_EQ(e.Message(), c.message);
  }
  EXPECT_EQ(Screen->FormCount(), forms);
  EXPECT_EQ(Application->ComponentCount(), owned);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, FormResourceErrorTest,
    ::testing::Values(
        ReaderErrorCase{"unknown class",
                        "object frmBroken: TfrmBroken\n  object pnlMain: TPanel\n  end\n"
                        "  object x: TNoSuchControl\n  end\nend\n",
                        "TfrmBroken.dfm(4): Class TNoSuchControl not found"},
        ReaderErrorCase{"unknown property",
                        "object frmBroken: TfrmBroken\n  Caption = 'x'\n  Colour = clRed\nend\n",
                        "TfrmBroken.dfm(3): Property Colour does not exist in class TfrmBroken"},
        ReaderErrorCase{"unknown method",
                        "object frmBroken: TfrmBroken\n  OnCreate = FormCreated\nend\n",
                        "TfrmBroken.dfm(2): Method FormCreated for event OnCreate not found in "
                        "class TfrmBroken"},
        ReaderErrorCase{"method of another signature",
                        "object frmBroken: TfrmBroken\n  OnKeyPress = FormCreate\nend\n",
                        "TfrmBroken.dfm(2): Method FormCreate does not have the signature of "
                        "event OnKeyPress"},
        ReaderErrorCase{"object without a field",
                        "object frmBroken: TfrmBroken\n  object pnlMain: TPanel\n"
                        "    object pnlInner: TPanel\n    end\n  end\nend\n",
                        "TfrmBroken.dfm(3): Field pnlInner not found in class TfrmBroken"},
        ReaderErrorCase{"field of another class",
                        "object frmBroken: TfrmBroken\n  object pnlMain: TEdit\n  end\nend\n",
                        "TfrmBroken.dfm(2): Field pnlMain of TfrmBroken is a TPanel, not a TEdit"},
        ReaderErrorCase{"unknown reference",
                        "object frmBroken: TfrmBroken\n  Menu = mnuMain\nend\n",
                        "TfrmBroken.dfm(2): Component mnuMain not found"},
        ReaderErrorCase{"reference of another class",
                        "object frmBroken: TfrmBroken\n  Menu = pnlMain\n"
                        "  object pnlMain: TPanel\n  end\nend\n",
                        "TfrmBroken.dfm(2): pnlMain is a TPanel, not a TMainMenu"},
        ReaderErrorCase{
            "missing inherited component",
            "inherited frmBroken: TfrmBroken\n  inherited pnlNone: TPanel\n  end\nend\n",
            "TfrmBroken.dfm(2): Inherited component pnlNone not found"},
        ReaderErrorCase{"unknown enumeration value",
                        "object frmBroken: TfrmBroken\n  Position = poSomewhere\nend\n",
                        "TfrmBroken.dfm(2): Invalid property value poSomewhere"},
        ReaderErrorCase{"picture not compiled in",
                        "object frmBroken: TfrmBroken\n  object ilMain: TImageList\n"
                        "    ImageNames.Strings = (\n      ''\n"
                        "      'no-such-picture')\n  end\nend\n",
                        "TfrmBroken.dfm(3): Picture no-such-picture not found"},
        ReaderErrorCase{"value of another kind",
                        "object frmBroken: TfrmBroken\n  Width = '400'\nend\n",
                        "TfrmBroken.dfm(2): Integer expected, found string"},
        ReaderErrorCase{"decimal beyond 64 bits",
                        "object frmBroken: TfrmBroken\n  Width = 99999999999999999999\nend\n",
                        "TfrmBroken.dfm(2): Number out of range: 99999999999999999999"},
        ReaderErrorCase{"negative decimal beyond 64 bits",
                        "object frmBroken: TfrmBroken\n  Width = -9223372036854775809\nend\n",
                        "TfrmBroken.dfm(2): Number out of range: -9223372036854775809"},
        ReaderErrorCase{"hexadecimal beyond 64 bits",
                        "object frmBroken: TfrmBroken\n\n  Color = $10000000000000000\nend\n",
                        "TfrmBroken.dfm(3): Number out of range: $10000000000000000"},
        ReaderErrorCase{"negative hexadecimal beyond the smallest",
                        "object frmBroken: TfrmBroken\n  Left = -$8000000000000001\nend\n",
                        "TfrmBroken.dfm(2): Number out of range: -$8000000000000001"},
        ReaderErrorCase{
            "fraction beyond a double",
            "object frmBroken: TfrmBroken\n  Width = 1" + std::string(400, '0') + ".5\nend\n",
            "TfrmBroken.dfm(2): Number out of range: 1" + std::string(400, '0') + ".5"},
        ReaderErrorCase{"integer beyond its property",
                        "object frmBroken: TfrmBroken\n  Width = 4294967396\nend\n",
                        "TfrmBroken.dfm(2): Integer out of range: 4294967396"},
        ReaderErrorCase{"unterminated string",
                        "object frmBroken: TfrmBroken\n  Caption = 'open\nend\n",
                        "TfrmBroken.dfm(2): Unterminated string"},
        ReaderErrorCase{"missing end", "object frmBroken: TfrmBroken\n  Caption = 'x'\n",
                        "TfrmBroken.dfm(3): 'end' expected for frmBroken"},
        ReaderErrorCase{"resource of another class", "object frmOther: TfrmOther\nend\n",
                        "TfrmBroken.dfm(1): The resource of TfrmBroken describes class TfrmOther"},
        ReaderErrorCase{"duplicate name",
                        "object frmBroken: TfrmBroken\n  object pnlMain: TPanel\n  end\n"
                        "  object pnlMain: TPanel\n  end\nend\n",
                        "TfrmBroken.dfm(4): A component named pnlMain already exists"}),
    [](const ::testing::TestParamInfo<ReaderErrorCase>& info) {
      // GoogleTest accepts only letters, digits and underscores in parameter names, so "unknown
      // class" becomes "unknown_class".
      std::string name = info.param.what;
      // std::isalnum is undefined for negative values other than EOF, hence the cast to unsigned
      // char, as plain char may be signed.
      for (char& ch : name)
        if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
      return name;
    });

TEST(FormResourceTextTest, StringsJoinCharacterCodesAndQuotes) {
  // This test has no fixture and installs its own lookup. Returning nullopt means the class has no
  // resource, which is accepted for the ancestors of TfrmBroken.
  SetFormResourceLookup([](const std::string& className) -> std::optional<TFormResourceSource> {
    if (className != "TfrmBroken") return std::nullopt;
    return TFormResourceSource{"TfrmBroken.dfm",
                               "object frmBroken: TfrmBroken\n"
                               "  Caption = 'it''s '#20803' and ' +\n    '万元'\n"
                               "  Color = $00C0C0C0\nend\n"};
  });
  // The caption is one value built from pieces: a doubled quote gives one quote, #20803 is the
  // code of 元 (U+5143), and the + carries the string on to the next line. $00C0C0C0 is the number
  // behind clSilver.
  TOwned<TfrmBroken> form(New<TfrmBroken>(Application));
  // The lookup can go as soon as the form is built, because everything has been read by then. It
  // is global, so leaving it set would affect later tests.
  SetFormResourceLookup(nullptr);
  EXPECT_EQ(form->Caption(), "it's 元 and 万元");
  EXPECT_EQ(form->Color(), clSilver);
}

// INT64_MIN needs care because its magnitude, 9223372036854775808, doesn't fit a signed 64-bit
// integer: the sign must count before the range check. Hexadecimal digits without a sign are taken
// as a bit pattern, so sixteen F digits read as -1, while -$10 is simply minus 16.
TEST(FormResourceTextTest, NumbersAtTheEdgesOf64BitsReadExactly) {
  const std::pair<const char*, int64_t> cases[] = {
      {"9223372036854775807", INT64_MAX},
      {"-9223372036854775808", INT64_MIN},
      {"-$8000000000000000", INT64_MIN},
      {"$FFFFFFFFFFFFFFFF", -1},
      {"-$10", -16},
  };
  for (const auto& [text, number] : cases) {
    const std::vector<TResToken> tokens = TokenizeFormResource(text, "x.dfm");
    ASSERT_EQ(tokens.front().Kind, TResToken::TKind::Integer) << text;
    EXPECT_EQ(tokens.front().Integer, number) << text;
    // Sign and digits form one token, and its text keeps the spelling of the source; the
    // out-of-range messages quote numbers the same way.
    EXPECT_EQ(tokens.front().Text, text);
  }
  const std::vector<TResToken> fraction = TokenizeFormResource("-12.75", "x.dfm");
  // -12.75 has an exact binary form, so comparing for equality is sound here.
  EXPECT_EQ(fraction.front().Float, -12.75);
}

TEST(FormClassChainTest, FormDescendsThroughTheWindowClassesToPersistent) {
  std::vector<std::string> chain;
  // Climbs from TForm through the parent links and stops before adding TObject, so the list ends
  // with TPersistent.
  for (const TClass* c = TForm::StaticClass(); c != TObject::StaticClass(); c = c->ClassParent())
    chain.push_back(c->ClassName());
  EXPECT_EQ(chain,
            (std::vector<std::string>{"TForm", "TCustomForm", "TScrollingWinControl", "TWinControl",
                                      "TControl", "TComponent", "TPersistent"}));
}
}  // namespace
