// Forms driven as a user drives them: keys through the form's key preview,
// the modal loop, closing with the close action, deferred freeing.
#include <gtest/gtest.h>

#include "HeadlessFixture.h"
#include "TestForms.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Published.h"
#include "platform/vcl/Screen.h"

namespace {
// Holds one dialog per test, built from the inherited pair of resources. Tests that show it
// modally queue a driver first, since the driver plays the user inside ShowModal.
class FormBehaviourTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    SetResource("TfrmTestBase", kTestBaseResource);
    SetResource("TfrmTestDialog", kTestDialogResource);
    // Both resources must be registered before this line: the constructor reads them by class
    // name, and the dialog's text builds on the base's.
    dialog_.reset(New<TfrmTestDialog>(Application));
  }
  void TearDown() override {
    // The dialog goes first, while the backend and the resource lookup that the base class removes
    // are still in place.
    dialog_.reset();
    HeadlessFixture::TearDown();
  }
  TOwned<TfrmTestDialog> dialog_;
};

TEST_F(FormBehaviourTest, EnterMovesToNextControlAndTheEditReceivesLineFeed) {
  Backend().PushModalDriver([](TCustomForm& form) {
    auto& d = static_cast<TfrmTestDialog&>(form);
    ASSERT_EQ(d.ActiveControl(), d.edtFirst);
    d.UserKeyPress('\r');
    EXPECT_EQ(d.ActiveControl(), d.edtSecond);
    // FormKeyPress sees the key before the edit does and rewrites '\r' to '\n', so the edit that
    // had the focus records the line feed even though the focus has already moved on.
    EXPECT_EQ(d.firstReceived, std::vector<char>{'\n'});
    EXPECT_EQ(d.log.back(), "exit edtFirst");
    // Past the list box without a tab stop, to the button, and round again.
    d.UserKeyPress('\r');
    EXPECT_EQ(d.ActiveControl(), d.btnOk);
    d.UserKeyPress('\r');
    EXPECT_EQ(d.ActiveControl(), d.edtFirst);
    d.UserKeyDown(VK_ESCAPE, {});
  });
  EXPECT_EQ(dialog_->ShowModal(), mrCancel);
}

TEST_F(FormBehaviourTest, EscapeEndsTheModalLoopWithCancelAndHidesTheForm) {
  // Shift is held down here, and FormKeyDown compares the key alone, so the form still cancels.
  Backend().PushModalDriver([](TCustomForm& form) { form.UserKeyDown(VK_ESCAPE, {ssShift}); });
  EXPECT_EQ(dialog_->ShowModal(), mrCancel);
  EXPECT_FALSE(dialog_->Visible());
  EXPECT_FALSE(dialog_->FormState().Contains(fsModal));
  // Closing a modal form only hides it: it can be shown again.
  Backend().PushModalDriver([](TCustomForm& form) { form.UserClose(); });
  EXPECT_EQ(dialog_->ShowModal(), mrCancel);
}

TEST_F(FormBehaviourTest, ButtonClickLeavesTheEditFirstThenGivesItsModalResult) {
  Backend().PushModalDriver(
      [](TCustomForm& form) { static_cast<TfrmTestDialog&>(form).btnOk->UserClick(); });
  // mrOk comes from ModalResult = 1 in the button's resource; btnOkClick itself just writes to the
  // log.
  EXPECT_EQ(dialog_->ShowModal(), mrOk);
  // The whole log is compared, so a stray entry, such as a "unit change" while the resource loads,
  // would fail the test as well.
  EXPECT_EQ(dialog_->log, (std::vector<std::string>{"base create", "dialog create", "show",
                                                    "exit edtFirst", "ok click"}));
}

TEST_F(FormBehaviourTest, TabKeyAndNextControlMessageFollowTabOrder) {
  dialog_->Show();
  dialog_->UserKeyDown(VK_TAB, {});
  EXPECT_EQ(dialog_->ActiveControl(), dialog_->edtSecond);
  dialog_->UserKeyDown(VK_TAB, {ssShift});
  EXPECT_EQ(dialog_->ActiveControl(), dialog_->edtFirst);
  // Disabled and hidden controls are passed over.
  dialog_->edtSecond->SetEnabled(false);
  // A first parameter of 0 moves forward and 1 moves back. From edtFirst the step passes the
  // disabled edtSecond and cbUnit, which has TabStop = False, and lands on btnOk.
  dialog_->Perform(WM_NEXTDLGCTL, 0, 0);
  EXPECT_EQ(dialog_->ActiveControl(), dialog_->btnOk);
  dialog_->Perform(WM_NEXTDLGCTL, 1, 0);
  EXPECT_EQ(dialog_->ActiveControl(), dialog_->edtFirst);
}

TEST_F(FormBehaviourTest, ModalFormWithoutDriverFailsLoudlyAndStaysUsable) {
  EXPECT_THROW(dialog_->ShowModal(), EInvalidOperation);
  EXPECT_FALSE(dialog_->Visible());
  // This driver returns without setting a modal result. ShowModal has to throw then, as no further
  // input could ever end the loop.
  Backend().PushModalDriver([](TCustomForm& form) {});
  EXPECT_THROW(dialog_->ShowModal(), EInvalidOperation) << "a driver that leaves it open";
  Backend().PushModalDriver([](TCustomForm& form) { form.SetModalResult(mrOk); });
  EXPECT_EQ(dialog_->ShowModal(), mrOk);
}

TEST_F(FormBehaviourTest, CaNoneKeepsTheModalFormOpen) {
  int closes = 0;
  // The first close is refused, so the loop goes on to the second queued driver. Its mrCancel is
  // what ShowModal returns, not the mrOk that was refused.
  dialog_->OnClose = [&](TObject*, TCloseAction& action) {
    if (++closes == 1) action = caNone;
  };
  Backend().PushModalDriver([](TCustomForm& form) { form.SetModalResult(mrOk); });
  Backend().PushModalDriver([](TCustomForm& form) { form.SetModalResult(mrCancel); });
  EXPECT_EQ(dialog_->ShowModal(), mrCancel);
  EXPECT_EQ(closes, 2);
}

// A form that frees itself when closed, from a button's click handler.
class TfrmSelfFreeing : public TForm {
  QS_CLASS(TfrmSelfFreeing, TForm)

 public:
  using TForm::TForm;
  // The names on the right of OnClose, OnDestroy and OnClick in the resource, and the object name
  // btnExit, are looked up among these entries; each one used there must be published here.
  static void RegisterPublished(TClass* c) {
    QS_PUBLISH_FIELD(c, TfrmSelfFreeing, btnExit);
    QS_PUBLISH_METHOD(c, TfrmSelfFreeing, FormClose);
    QS_PUBLISH_METHOD(c, TfrmSelfFreeing, FormDestroy);
    QS_PUBLISH_METHOD(c, TfrmSelfFreeing, btnExitClick);
  }
  TButton* btnExit = nullptr;
  // Points at a flag owned by the test, which must outlive the form. Null means nobody is
  // watching.
  bool* destroyed = nullptr;
  std::string afterClose;

  // caFree asks for the form to be freed, but the freeing waits for ProcessMessages, so code
  // further up the call stack can still use the form.
  void FormClose(TObject* Sender, TCloseAction& Action) { Action = caFree; }
  void FormDestroy(TObject* Sender) {
    if (destroyed) *destroyed = true;
  }
  void btnExitClick(TObject* Sender) {
    Close();
    // The form is still whole until the click has returned.
    afterClose = Caption() + " " + btnExit->Caption();
  }
};
QS_IMPLEMENT_COMPONENT(TfrmSelfFreeing, TForm, TfrmSelfFreeing::RegisterPublished(c))

class SelfFreeingFormTest : public HeadlessFixture {
 protected:
  void SetUp() override {
    HeadlessFixture::SetUp();
    SetResource("TfrmSelfFreeing", R"(object frmSelfFreeing: TfrmSelfFreeing
  Caption = '指标支付范围划分'
  OnClose = FormClose
  OnDestroy = FormDestroy
  object btnExit: TButton
    Caption = '退出'
    OnClick = btnExitClick
  end
end
)");
  }
};

TEST_F(SelfFreeingFormTest, CaFreeFreesTheFormOnlyAfterTheHandlerReturned) {
  bool destroyed = false;
  TfrmSelfFreeing* form = New<TfrmSelfFreeing>(Application);
  form->destroyed = &destroyed;
  // Counted with the form already created, so one fewer is expected once it is gone.
  const int forms = Screen->FormCount();
  form->Show();
  form->btnExit->UserClick();
  EXPECT_EQ(form->afterClose, "指标支付范围划分 退出");
  EXPECT_FALSE(destroyed);
  // Handles the pending release; up to here the form, its button and afterClose are still
  // readable.
  Application->ProcessMessages();
  EXPECT_TRUE(destroyed);
  EXPECT_EQ(Screen->FormCount(), forms - 1);
}

TEST_F(SelfFreeingFormTest, ReleasedFormFreedBeforeMessagesRunIsNotFreedTwice) {
  bool destroyed = false;
  TfrmSelfFreeing* form = New<TfrmSelfFreeing>(Application);
  form->destroyed = &destroyed;
  form->Show();
  // Close leaves a release pending and the next line frees the form at once. ProcessMessages must
  // then find nothing left to free.
  form->Close();
  TObject::Free(form);
  EXPECT_TRUE(destroyed);
  Application->ProcessMessages();
}

TEST_F(SelfFreeingFormTest, MdiChildMadeVisibleByItsResourceShowsOnceCreated) {
  SetResource("TfrmSelfFreeing", R"(object frmSelfFreeing: TfrmSelfFreeing
  FormStyle = fsMDIChild
  WindowState = wsMaximized
  Visible = True
end
)");
  // The new text replaces the one from SetUp and has no OnClose, so nothing makes this form free
  // itself and the test owns it.
  TOwned<TfrmSelfFreeing> form(New<TfrmSelfFreeing>(Application));
  EXPECT_TRUE(form->FormState().Contains(fsCreatedMDIChild));
  EXPECT_TRUE(form->Visible());
  EXPECT_FALSE(form->FormState().Contains(fsCreating));
}
}  // namespace
