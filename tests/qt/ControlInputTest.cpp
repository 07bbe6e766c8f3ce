/*
 * Drives the Qt widgets behind the controls with simulated mouse and key input and checks that
 * model and widget agree afterwards. A test adds controls to the form made in SetUp, sets
 * handlers, calls ShowForm, and then fetches the widget with WidgetAs to send input to it.
 * Handlers write to log_ or a counter, which shows how often an event ran. Changes made in code
 * are checked in the other direction, from model to widget.
 */
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>

#include "QtFixture.h"
#include "platform/numedit/PBNumEdit.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/ToolBar.h"

namespace {

class ControlInputTest : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    form_ = NewForm();
  }

  // Puts a control on the form at x 10 with a height of 21; the form is both the argument of New
  // and the parent.
  template <class T>
  T* Add(int top, int width = 120) {
    auto* control = New<T>(form_);
    control->SetParent(form_);
    control->SetBounds(10, top, width, 21);
    return control;
  }

  // Pump handles the pending events, so the widgets are laid out before a test clicks on them.
  void ShowForm() {
    form_->Show();
    Pump();
  }

  // A click on the box or the round button itself.
  static void ClickIndicator(QWidget* button) {
    // Qt reacts to clicks on the indicator and its label, not on the empty space beside them. Six
    // pixels from the left edge hits the indicator, where the middle of a 120 pixel wide control
    // could miss.
    QTest::mouseClick(button, Qt::LeftButton, {}, QPoint(6, button->height() / 2));
  }

  TForm* form_ = nullptr;
  // GoogleTest creates a new fixture object for each test, so the log starts empty.
  std::vector<std::string> log_;
};

TEST_F(ControlInputTest, ClickingACheckBoxTogglesTheModelOnceAndCodeSetsShow) {
  auto* box = Add<TCheckBox>(10);
  box->SetCaption("按处室");
  box->OnClick = [this](TObject*) { log_.push_back("click"); };
  ShowForm();
  auto* widget = WidgetAs<QCheckBox>(box);
  ASSERT_NE(widget, nullptr);
  EXPECT_EQ(widget->text(), QString("按处室"));
  ClickIndicator(widget);
  EXPECT_TRUE(box->Checked());
  EXPECT_TRUE(widget->isChecked());
  ClickIndicator(widget);
  EXPECT_FALSE(box->Checked());
  EXPECT_FALSE(widget->isChecked());
  box->SetChecked(true);
  EXPECT_TRUE(widget->isChecked());
  // Two clicks and one SetChecked make three: setting the state in code runs OnClick as well, and
  // no click is reported twice.
  EXPECT_EQ(log_.size(), 3u);
}

TEST_F(ControlInputTest, RadioButtonsFollowTheModelsGroup) {
  auto* direct = Add<TRadioButton>(10);
  auto* authorised = Add<TRadioButton>(40);
  // Checked before the form is shown, so the widgets must take over the state the model already
  // has.
  direct->SetChecked(true);
  ShowForm();
  ClickIndicator(WidgetAs<QRadioButton>(authorised));
  EXPECT_TRUE(authorised->Checked());
  EXPECT_FALSE(direct->Checked());
  EXPECT_TRUE(WidgetAs<QRadioButton>(authorised)->isChecked());
  EXPECT_FALSE(WidgetAs<QRadioButton>(direct)->isChecked());
  // A checked radio button stays checked when clicked again.
  ClickIndicator(WidgetAs<QRadioButton>(authorised));
  EXPECT_TRUE(WidgetAs<QRadioButton>(authorised)->isChecked());
}

TEST_F(ControlInputTest, TheNumericEditTakesOnlyNumbersWithTwoDecimalsAndFormatsOnExit) {
  auto* amount = Add<TPBNumEdit>(10);
  amount->SetNumberFormat(nfThousands);
  auto* other = Add<TEdit>(40);
  int changes = 0;
  amount->OnChange = [&](TObject*) { ++changes; };
  amount->OnExit = [this](TObject*) { log_.push_back("exit"); };
  ShowForm();
  auto* line = WidgetAs<QLineEdit>(amount);
  QTest::mouseClick(line, Qt::LeftButton);
  // Selecting everything lets the first digit replace whatever the edit showed at the start.
  line->selectAll();
  // Of the ten keys, a and x are refused as no digits and 7 as a third decimal. The other seven, 1
  // 2 3 4 . 5 6, each change the text once, which gives the 7 changes below.
  QTest::keyClicks(line, "12a34.5x67");
  EXPECT_EQ(line->text(), QString("1234.56"));
  EXPECT_EQ(amount->Value(), "1234.56");
  EXPECT_EQ(changes, 7);
  // Clicking the other edit moves the focus. Leaving the field runs OnExit and adds the thousands
  // separator, which was absent while typing.
  QTest::mouseClick(WidgetAs<QLineEdit>(other), Qt::LeftButton);
  EXPECT_EQ(log_, std::vector<std::string>{"exit"});
  EXPECT_EQ(line->text(), QString("1,234.56"));
}

TEST_F(ControlInputTest, TypingIntoAnEditRunsOnChangePerEditAndReadOnlyRefuses) {
  auto* name = Add<TEdit>(10);
  std::vector<std::string> texts;
  name->OnChange = [&](TObject*) { texts.push_back(name->Text()); };
  ShowForm();
  auto* line = WidgetAs<QLineEdit>(name);
  QTest::keyClicks(line, "ab");
  EXPECT_EQ(texts, (std::vector<std::string>{"a", "ab"}));
  // Set while the widget is already showing, so the change has to reach it; the key that follows
  // alters neither model nor widget.
  name->SetReadOnly(true);
  QTest::keyClicks(line, "c");
  EXPECT_EQ(name->Text(), "ab");
  EXPECT_EQ(line->text(), QString("ab"));
}

TEST_F(ControlInputTest, ChoosingAComboEntryRunsOnChangeButSelectingInCodeDoesNot) {
  auto* pay = Add<TComboBox>(10);
  pay->SetStyle(csDropDownList);
  pay->Items()->SetStrings({"直接支付", "授权支付", "实拨支付"});
  pay->SetItemIndex(0);
  pay->OnChange = [this](TObject*) { log_.push_back("change"); };
  ShowForm();
  auto* widget = WidgetAs<QComboBox>(pay);
  ASSERT_EQ(widget->count(), 3);
  EXPECT_EQ(widget->currentText(), QString("直接支付"));
  widget->setFocus();
  // The key moves the selection from entry 0 to entry 1 as a user would, so OnChange runs once.
  QTest::keyClick(widget, Qt::Key_Down);
  EXPECT_EQ(pay->ItemIndex(), 1);
  EXPECT_EQ(log_, std::vector<std::string>{"change"});
  pay->SetItemIndex(2);
  EXPECT_EQ(widget->currentText(), QString("实拨支付"));
  // Removing an entry from the model's list must reach the widget too. The log still has its one
  // entry afterwards, so neither this nor SetItemIndex ran OnChange.
  pay->Items()->Delete(0);
  EXPECT_EQ(widget->count(), 2);
  EXPECT_EQ(log_.size(), 1u);
}

TEST_F(ControlInputTest, ToolButtonsShowCaptionsAndHintsAndClick) {
  auto* bar = Add<TToolBar>(10, 300);
  bar->SetShowCaptions(true);
  auto* divide = New<TToolButton>(form_);
  divide->SetParent(bar);
  divide->SetCaption("划分");
  divide->SetHint("划分选中的指标");
  divide->OnClick = [this](TObject*) { log_.push_back("divide"); };
  ShowForm();
  auto* button = WidgetAs<QToolButton>(divide);
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), QString("划分"));
  EXPECT_EQ(button->toolTip(), QString("划分选中的指标"));
  EXPECT_EQ(button->parentWidget(), WidgetOf(bar));
  QTest::mouseClick(button, Qt::LeftButton);
  divide->SetEnabled(false);
  // The same click on the disabled button must do nothing, so the log keeps the single entry from
  // the first click.
  QTest::mouseClick(button, Qt::LeftButton);
  EXPECT_EQ(log_, std::vector<std::string>{"divide"});
}

TEST_F(ControlInputTest, DraggingASplitterResizesTheControlBeforeIt) {
  auto* left = Add<TPanel>(0);
  left->SetAlign(alLeft);
  left->SetWidth(150);
  auto* splitter = Add<TSplitter>(0);
  splitter->SetAlign(alLeft);
  // Both controls are aligned to the left; starting at 150, the panel's width, puts the splitter
  // directly behind the panel it resizes.
  splitter->SetLeft(150);
  splitter->SetWidth(4);
  int moved = 0;
  splitter->OnMoved = [&](TObject*) { ++moved; };
  ShowForm();
  QWidget* bar = WidgetOf(splitter);
  QTest::mousePress(bar, Qt::LeftButton, {}, QPoint(2, 50));
  // Built by hand so that the event states the left button as held during the move. From x 2 to x
  // 42 is 40 pixels, so the panel grows from 150 to 190.
  QMouseEvent move(QEvent::MouseMove, QPointF(42, 50), bar->mapToGlobal(QPointF(42, 50)),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(bar, &move);
  // Positions are relative to the bar, which has itself moved by 40, so x 2 is again the point
  // under the pointer: 190 + 2 = 150 + 42.
  QTest::mouseRelease(bar, Qt::LeftButton, {}, QPoint(2, 50));
  EXPECT_EQ(left->Width(), 190);
  EXPECT_EQ(WidgetOf(left)->width(), 190);
  EXPECT_EQ(WidgetOf(splitter)->x(), 190);
  EXPECT_EQ(moved, 1);
}

TEST_F(ControlInputTest, AHandlersExceptionIsReportedAndTheWindowLivesOn) {
  auto* box = Add<TCheckBox>(10);
  // Qt does not support exceptions passing through its event handling, so the backend has to catch
  // this one and hand it to Application->OnException.
  box->OnClick = [](TObject*) { throw Exception("保存失败"); };
  std::string reported;
  Application->OnException = [&](TObject*, const std::exception& e) { reported = e.what(); };
  ShowForm();
  ClickIndicator(WidgetAs<QCheckBox>(box));
  // Application outlives this test while the handler refers to the local string, so it must be
  // removed before the test ends.
  Application->OnException = nullptr;
  EXPECT_EQ(reported, "保存失败");
  EXPECT_TRUE(WidgetOf(form_)->isVisible());
}

}  // namespace
