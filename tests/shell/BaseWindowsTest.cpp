// The base windows as the component factory makes them: their resources, the
// modal flag, centring on the screen, Enter and Esc in the dialog, and the
// working window that frees itself when closed.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "TestWindows.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/HeadlessBackend.h"
#include "shell/untObjectFactory.h"

namespace {

// Gives each test a headless screen of 1024 by 768, on which the expected positions are
// calculated. Windows created through Make are remembered in made_ and freed in TearDown.
class BaseWindowsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto backend = std::make_unique<THeadlessBackend>(1024, 768);
    // Kept as a plain pointer because ownership moves to Application on the next line; tests need
    // it to queue modal drivers.
    backend_ = backend.get();
    Application->SetBackend(std::move(backend));
  }
  void TearDown() override {
    // The windows go first, while the backend they were shown on is still installed. A window that
    // has already freed itself must be taken out of made_ beforehand, or it would be freed twice
    // here.
    for (TComponent* window : made_) TObject::Free(window);
    Application->SetBackend(nullptr);
  }
  // Creates the window through the factory with Application as its owner, so it gets the same
  // treatment as in the program. The downcast holds because the factory is handed the class of T
  // itself.
  template <class T>
  T* Make() {
    made_.push_back(TObjectFactory::CreateComponent(Application, T::StaticClass()));
    return static_cast<T*>(made_.back());
  }
  // Compares addresses only and never reads through the pointer, so it can be asked about a window
  // that has already been destroyed.
  bool Owned(TComponent* window) const {
    for (int i = 0; i < Application->ComponentCount(); ++i)
      if (Application->Components(i) == window) return true;
    return false;
  }

  TTestWindowResources resources_;
  THeadlessBackend* backend_ = nullptr;
  std::vector<TComponent*> made_;
};

TEST_F(BaseWindowsTest, ModalFlagIsOneForBaseAndDialogAndZeroForWorkingWindows) {
  struct Case {
    const TClass* windowClass;
    uint8_t flag;
  } cases[] = {{TfrmBase::StaticClass(), 1},
               {TfrmBsDialog::StaticClass(), 1},
               {TfrmTestDialog::StaticClass(), 1},
               {TfrmBsCld::StaticClass(), 0},
               {TfrmTestChild::StaticClass(), 0}};
  for (const Case& c : cases) {
    auto* window =
        static_cast<TfrmBase*>(TObjectFactory::CreateComponent(Application, c.windowClass));
    made_.push_back(window);
    // The flag is read through this pointer on the next line, so a null has to end the test here.
    ASSERT_NE(window->FModalFlag, nullptr) << c.windowClass->ClassName();
    EXPECT_EQ(*window->FModalFlag, c.flag) << c.windowClass->ClassName();
    // The factory overrides the resource's position.
    EXPECT_EQ(window->Position(), poDesigned) << c.windowClass->ClassName();
    EXPECT_EQ(window->Owner(), Application);
  }
}

TEST_F(BaseWindowsTest, BaseResourceFixesSizeAndFontAndDescendantsKeepIt) {
  // Made directly rather than by the factory, so the position from the resource is still visible;
  // the factory would have replaced it with poDesigned. It has no owner, hence the TOwned.
  TOwned<TfrmBase> base(New<TfrmBase>(nullptr));
  EXPECT_EQ(base->Position(), poDesktopCenter);
  EXPECT_EQ(base->Width(), 543);
  EXPECT_EQ(base->Height(), 390);
  auto* dialog = Make<TfrmTestDialog>();
  EXPECT_EQ(dialog->Font()->Name(), "宋体");
  EXPECT_EQ(dialog->Font()->Height(), -12);
  EXPECT_EQ(dialog->Caption(), "测试对话框");
  EXPECT_TRUE(dialog->KeyPreview());
  EXPECT_EQ(dialog->BorderIcons(), TBorderIcons{biSystemMenu});
}

TEST_F(BaseWindowsTest, CenterFormTruncatesTowardZero) {
  // Each position is half the difference between screen and window. (1024 - 543) / 2 is 240.5 and
  // gives 240; (768 - 773) / 2 is -2.5 and gives -2, where rounding down would give -3. Replacing
  // the division with a shift would therefore break the last two rows.
  struct Case {
    int width, height, left, top;
  } cases[] = {
      {543, 390, 240, 189},  // odd differences lose the half
      {1024, 768, 0, 0},     // exactly the screen
      {100, 773, 462, -2},   // 5 pixels taller than the screen
      {1031, 700, -3, 34},   // 7 pixels wider
  };
  auto* form = Make<TfrmBase>();
  for (const Case& c : cases) {
    // Starting at 1, 1 ensures that the expected 0, 0 of the full-screen row comes from
    // CenterForm.
    form->SetBounds(1, 1, c.width, c.height);
    CenterForm(form);
    EXPECT_EQ(form->Left(), c.left) << c.width << "x" << c.height;
    EXPECT_EQ(form->Top(), c.top) << c.width << "x" << c.height;
  }
}

TEST_F(BaseWindowsTest, ShowingCentresTheWindowOnTheScreen) {
  auto* form = Make<TfrmBase>();
  form->SetBounds(0, 0, 300, 201);
  // The factory left the position at poDesigned, so the centring has to come from showing the
  // window: (1024 - 300) / 2 is 362, and (768 - 201) / 2 is 283.5, cut to 283.
  form->Show();
  EXPECT_EQ(form->Left(), 362);
  EXPECT_EQ(form->Top(), 283);
}

TEST_F(BaseWindowsTest, EnterInTheDialogMovesFocusOnAndTheEditGetsLineFeed) {
  auto* dialog = Make<TfrmTestDialog>();
  std::vector<char> first, second;
  dialog->edtFirst->OnKeyPress = [&](TObject*, char& key) { first.push_back(key); };
  dialog->edtSecond->OnKeyPress = [&](TObject*, char& key) { second.push_back(key); };
  dialog->Show();
  dialog->UserFocus(dialog->edtFirst);
  // One Enter has two effects: the focus moves to the second edit, and the first edit's handler
  // receives a line feed in place of the carriage return. The newly focused edit must not see that
  // key as well.
  dialog->UserKeyPress('\r');
  EXPECT_EQ(dialog->ActiveControl(), dialog->edtSecond);
  EXPECT_EQ(first, std::vector<char>{'\n'});
  EXPECT_TRUE(second.empty());
  dialog->UserKeyPress('a');
  EXPECT_EQ(second, std::vector<char>{'a'});
  EXPECT_EQ(dialog->ActiveControl(), dialog->edtSecond);
}

TEST_F(BaseWindowsTest, EscClosesTheModalDialogWithCancelWhateverShiftIsHeld) {
  const TShiftState shifts[] = {TShiftState{}, TShiftState{ssShift}, TShiftState{ssCtrl},
                                TShiftState{ssShift, ssCtrl}};
  // The same dialog is shown once per shift state, so closing it must hide it and leave it fit for
  // another ShowModal.
  auto* dialog = Make<TfrmTestDialog>();
  for (const TShiftState& shift : shifts) {
    // Queued beforehand because ShowModal does not return until the dialog is closed; the driver
    // presses Esc from within that call.
    backend_->PushModalDriver([shift](TCustomForm& form) { form.UserKeyDown(VK_ESCAPE, shift); });
    EXPECT_EQ(dialog->ShowModal(), mrCancel);
    EXPECT_FALSE(dialog->Visible());
  }
}

TEST_F(BaseWindowsTest, WorkingWindowIsAHiddenMaximisedMdiChildWithTheTwoMenuItems) {
  auto* child = Make<TfrmTestChild>();
  EXPECT_FALSE(child->Visible());  // shown only by whoever made it
  EXPECT_EQ(child->FormStyle(), fsMDIChild);
  EXPECT_EQ(child->WindowState(), wsMaximized);
  EXPECT_EQ(child->Caption(), "测试窗口");
  // The assertions on pointers stop the test before the members are dereferenced below.
  ASSERT_NE(child->mnuChildMain, nullptr);
  EXPECT_EQ(child->Menu(), child->mnuChildMain);
  ASSERT_NE(child->mitemOption, nullptr);
  ASSERT_NE(child->mitemDataVind, nullptr);
  EXPECT_EQ(child->mitemOption->Caption(), "辅助功能(&S)");
  EXPECT_EQ(child->mitemDataVind->Caption(), "数据操作(&P)");
  EXPECT_EQ(child->mitemOption->GroupIndex(), 1);
  EXPECT_EQ(child->mitemDataVind->GroupIndex(), 1);
  ASSERT_NE(child->tblChildMain, nullptr);
  EXPECT_EQ(child->tblChildMain->Parent(), child->ctblChild);
}

TEST_F(BaseWindowsTest, ClosingFreesTheWorkingWindowButOnlyHidesTheOthers) {
  auto* child = Make<TfrmTestChild>();
  auto* base = Make<TfrmBase>();
  child->Show();
  base->Show();
  child->UserClose();
  base->UserClose();
  // Pending messages are run before the check, since a window released on closing may be destroyed
  // only when its message is handled.
  Application->ProcessMessages();
  EXPECT_FALSE(Owned(child));
  // The pointer is dangling by now and serves only as a value to search for; left in the list, it
  // would be freed again by TearDown.
  std::erase(made_, child);
  EXPECT_TRUE(Owned(base));
  EXPECT_FALSE(base->Visible());
}

}  // namespace
