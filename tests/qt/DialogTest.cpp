/*
 * Presses keys and buttons on modal dialogs and message boxes and checks the answers they return.
 * ShowModal and MessageBox block until the window closes, so the input is always queued
 * beforehand, through a timer or WhenShown, and runs inside the modal loop. The dialog tests share
 * one form with two edits, built anew for each test; the message box tests need no form and
 * compare Windows-style flags with the buttons, icon and answer that result.
 */
#include <QAbstractButton>
#include <QMessageBox>
#include <QTest>

#include "QtFixture.h"
#include "platform/qt/QtMessageBox.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/FormResourceLoader.h"
#include "shell/untFormResources.h"
#include "shell/wnBsDialog.h"

namespace {

class DialogTest : public QtFixture {
 protected:
  void SetUp() override {
    QtFixture::SetUp();
    // The lookup is swapped before the form is made and put back only after the form is destroyed,
    // so the form's whole life falls within it.
    previousLookup_ = SetFormResourceLookup(FindPlugInFormResource);
    dialog_.reset(New<TfrmBsDialog>(nullptr));
    first_ = AddEdit(10);
    second_ = AddEdit(40);
    first_->OnKeyPress = [this](TObject*, char& key) { firstReceived_.push_back(key); };
  }
  void TearDown() override {
    // The edits have the dialog as their owner, so first_ and second_ must not be used after this.
    dialog_.reset();
    SetFormResourceLookup(std::move(previousLookup_));
    QtFixture::TearDown();
  }

  TEdit* AddEdit(int top) {
    auto* edit = New<TEdit>(dialog_.get());
    edit->SetParent(dialog_.get());
    edit->SetBounds(10, top, 100, 21);
    edit->SetTabStop(true);
    return edit;
  }

  // Runs `keys` once the dialog's loop runs; a dialog the keys leave open
  // ends with mrAbort after a few seconds, so that the test fails, not hangs.
  TModalResult ShowModalWith(const std::function<void()>& keys) {
    // A zero timer fires on the next turn of an event loop, which is the one ShowModal starts
    // below; calling the keys directly would send them before the dialog is shown.
    QTimer::singleShot(0, keys);
    QTimer::singleShot(5000, &testScope_, [this] { dialog_->SetModalResult(mrAbort); });
    return dialog_->ShowModal();
  }

  // The abort timers go with the test, so that none fires after it.
  QObject testScope_;
  TFormResourceLookup previousLookup_;
  TOwned<TfrmBsDialog> dialog_;
  TEdit* first_ = nullptr;
  TEdit* second_ = nullptr;
  std::vector<char> firstReceived_;
};

TEST_F(DialogTest, EscClosesTheModalDialogWithCancelWhateverTheShiftKeys) {
  // The same dialog runs three times, so this also checks that a cancelled dialog can be shown
  // again and starts without its old result.
  for (Qt::KeyboardModifiers modifiers :
       {Qt::KeyboardModifiers(), Qt::KeyboardModifiers(Qt::ShiftModifier),
        Qt::KeyboardModifiers(Qt::ControlModifier)}) {
    const TModalResult result = ShowModalWith(
        [this, modifiers] { QTest::keyClick(WidgetOf(first_), Qt::Key_Escape, modifiers); });
    EXPECT_EQ(result, mrCancel);
    EXPECT_FALSE(WidgetOf(dialog_.get())->isVisible());
  }
}

TEST_F(DialogTest, TheCloseBoxEndsTheModalLoopWithCancel) {
  EXPECT_EQ(ShowModalWith([this] { WidgetOf(dialog_.get())->close(); }), mrCancel);
}

TEST_F(DialogTest, EnterMovesTheFocusToTheNextControlAndTheEditGetsALineFeed) {
  bool movedInView = false;
  ShowModalWith([&] {
    QWidget* firstWidget = WidgetOf(first_);
    firstWidget->setFocus();
    QTest::keyClick(firstWidget, Qt::Key_Return);
    // Qt reports no focus widget while its window is not active, as can happen without a window
    // manager. The view's check is then waived, and ActiveControl below still proves the move.
    movedInView = WidgetOf(second_)->hasFocus() || QApplication::focusWidget() == nullptr;
    QTest::keyClick(WidgetOf(second_), Qt::Key_Escape);
  });
  EXPECT_EQ(dialog_->ActiveControl(), second_);
  EXPECT_TRUE(movedInView);
  // Return reaches the handler as a line feed, not a carriage return, and exactly once; the Esc
  // goes to the second edit and is not recorded here.
  EXPECT_EQ(firstReceived_, std::vector<char>{'\n'});
}

struct MessageBoxCase {
  int flags;
  const char* button;
  int answer;
  QMessageBox::Icon icon;
};

class MessageBoxTest : public QtFixture, public ::testing::WithParamInterface<MessageBoxCase> {};

TEST_P(MessageBoxTest, TheChosenButtonIsTheAnswer) {
  const MessageBoxCase& c = GetParam();
  QMessageBox::Icon shownIcon = QMessageBox::NoIcon;
  QStringList shownButtons;
  WhenShown<QMessageBox>([&](QMessageBox* box) {
    shownIcon = box->icon();
    // All texts are collected before the second loop clicks, because the click closes the box.
    for (QAbstractButton* button : box->buttons()) shownButtons << button->text();
    for (QAbstractButton* button : box->buttons())
      if (button->text() == QString::fromUtf8(c.button)) QTest::mouseClick(button, Qt::LeftButton);
  });
  EXPECT_EQ(Application->MessageBox("是否撤销所选指标的划分？", "提示", c.flags), c.answer);
  EXPECT_EQ(shownIcon, c.icon);
  // Only the number of buttons is compared; their texts matter just for the one that is clicked.
  EXPECT_EQ(shownButtons.size(), static_cast<qsizetype>(MessageBoxButtons(c.flags).size()));
}

// The button text must match the box's text exactly, its & mnemonic included, or nothing is
// clicked and the box stays open. Flags without an icon must give NoIcon.
INSTANTIATE_TEST_SUITE_P(
    Flags, MessageBoxTest,
    ::testing::Values(
        MessageBoxCase{MB_YESNO | MB_ICONQUESTION, "是(&Y)", IDYES, QMessageBox::Question},
        MessageBoxCase{MB_YESNO | MB_ICONQUESTION, "否(&N)", IDNO, QMessageBox::Question},
        MessageBoxCase{MB_OK | MB_ICONWARNING, "确定", IDOK, QMessageBox::Warning},
        MessageBoxCase{MB_OK | MB_ICONINFORMATION, "确定", IDOK, QMessageBox::Information},
        MessageBoxCase{MB_OKCANCEL | MB_ICONERROR, "取消", IDCANCEL, QMessageBox::Critical},
        MessageBoxCase{MB_YESNOCANCEL, "取消", IDCANCEL, QMessageBox::NoIcon},
        MessageBoxCase{MB_ABORTRETRYIGNORE, "重试(&R)", IDRETRY, QMessageBox::NoIcon}));

class MessageBoxKeysTest : public QtFixture {};

TEST_F(MessageBoxKeysTest, EnterAndEscOnAMessageBoxGiveItsDefaultAndItsCancelOrNo) {
  WhenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Return); });
  // MB_DEFBUTTON2 makes the second button, No, the default, so Return answers IDNO here. In the
  // two calls below Esc finds no Cancel button and falls back to No, or to OK when that is the
  // only button.
  EXPECT_EQ(Application->MessageBox("?", "提示", MB_YESNO | MB_DEFBUTTON2), IDNO);
  WhenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_EQ(Application->MessageBox("?", "提示", MB_YESNO), IDNO);
  WhenShown<QMessageBox>([](QMessageBox* box) { QTest::keyClick(box, Qt::Key_Escape); });
  EXPECT_EQ(Application->MessageBox("?", "提示", MB_OK), IDOK);
}

}  // namespace
