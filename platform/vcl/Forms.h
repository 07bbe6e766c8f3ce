// Forms: TScrollingWinControl, TCustomForm and TForm.
//
// A form is created in two phases (New<T> or its class's virtual
// constructor): the constructors, then AfterConstruction, which reads the
// form resources of the class chain (base first, see FormResourceLoader.h),
// runs the create event and finally shows the form when the resource made it
// visible. A form of a class below TForm without any form resource cannot be
// created (EFilerError "Resource TName not found").
#pragma once

#include <cstdint>
#include <string>

#include "platform/vcl/Controls.h"

class TMainMenu;

enum TFormStyle { fsNormal, fsMDIChild, fsMDIForm, fsStayOnTop };
enum TWindowState { wsNormal, wsMinimized, wsMaximized };
enum TPosition {
  poDesigned,
  poDefault,
  poDefaultPosOnly,
  poDefaultSizeOnly,
  poScreenCenter,
  poDesktopCenter,
  poMainFormCenter,
  poOwnerFormCenter
};
enum TBorderIcon { biSystemMenu, biMinimize, biMaximize, biHelp };
using TBorderIcons = TSet<TBorderIcon>;
enum TFormBorderStyle { bsNone, bsSingle, bsSizeable, bsDialog, bsToolWindow, bsSizeToolWin };

enum TFormStateFlag {
  fsCreating,  // the form resources are being read
  fsVisible,   // the resources made the form visible; it shows once created
  fsShowing,
  fsModal,            // inside ShowModal
  fsCreatedMDIChild,  // an MDI child whose window exists inside the frame
};
using TFormState = TSet<TFormStateFlag>;

using TModalResult = int;
constexpr TModalResult mrNone = 0;
constexpr TModalResult mrOk = 1;
constexpr TModalResult mrCancel = 2;
constexpr TModalResult mrAbort = 3;
constexpr TModalResult mrRetry = 4;
constexpr TModalResult mrIgnore = 5;
constexpr TModalResult mrYes = 6;
constexpr TModalResult mrNo = 7;

// The dialog message that moves the focus: wParam 0 to the next control in
// tab order, non-zero to the previous one (lParam 0).
constexpr unsigned WM_NEXTDLGCTL = 0x0028;

class TScrollingWinControl : public TWinControl {
  QS_CLASS(TScrollingWinControl, TWinControl)

 public:
  using TWinControl::TWinControl;
};

class TCustomForm : public TScrollingWinControl {
  QS_CLASS(TCustomForm, TScrollingWinControl)

 public:
  explicit TCustomForm(TComponent* owner);
  static void RegisterPublished(TClass* c);

  void AfterConstruction() override;

  // Shows the form modelessly (OnShow runs as it becomes visible).
  void SetVisible(bool visible) override;
  // Shows the form and runs the backend's modal loop until ModalResult is
  // set; then closes it (OnClose; caNone keeps it open) and hides it.
  // Returns the modal result.
  TModalResult ShowModal();
  // Closes the form: OnCloseQuery, OnClose with the close action (caHide by
  // default), then hide, minimise or free (caFree: Release). A modal form
  // gets ModalResult mrCancel and closes when its loop ends.
  void Close();
  // Frees the form once the current event has returned: the application's
  // message processing frees it.
  void Release();

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result);

  TFormStyle FormStyle() const { return formStyle_; }
  void SetFormStyle(TFormStyle style);
  TWindowState WindowState() const { return windowState_; }
  void SetWindowState(TWindowState state);
  TPosition Position() const { return position_; }
  void SetPosition(TPosition position) { position_ = position; }
  TBorderIcons BorderIcons() const { return borderIcons_; }
  void SetBorderIcons(TBorderIcons icons);
  TFormBorderStyle BorderStyle() const { return borderStyle_; }
  void SetBorderStyle(TFormBorderStyle style);
  TMainMenu* Menu() const { return menu_; }
  void SetMenu(TMainMenu* menu);
  // With KeyPreview the form's key events run before the focused control's.
  bool KeyPreview() const { return keyPreview_; }
  void SetKeyPreview(bool value) { keyPreview_ = value; }
  bool OldCreateOrder() const { return oldCreateOrder_; }
  void SetOldCreateOrder(bool value) { oldCreateOrder_ = value; }
  int PixelsPerInch() const { return pixelsPerInch_; }
  void SetPixelsPerInch(int value) { pixelsPerInch_ = value; }
  int TextHeight() const { return textHeight_; }
  void SetTextHeight(int value) { textHeight_ = value; }
  TFormState FormState() const { return formState_; }

  // The control that has (or, while the form is hidden, will get) the focus.
  TWinControl* ActiveControl() const { return activeControl_; }
  void SetActiveControl(TWinControl* control);
  // Moves the focus: OnExit of the control that had it, then OnEnter of the
  // new one. An exception from OnExit leaves the focus where it was.
  void FocusControl(TWinControl* control);

  // The dialog messages the layer knows (WM_NEXTDLGCTL); 0 for others.
  intptr_t Perform(unsigned message, intptr_t wParam, intptr_t lParam);

  // User input (see Controls.h). UserKeyDown tells whether the key was used
  // (a short cut, Tab, or set to 0 by a key event or the control's own
  // handling); a used key goes no further.
  bool UserKeyDown(uint16_t key, TShiftState shift);
  void UserKeyPress(char key);
  void UserFocus(TWinControl* control);
  void UserClose() { Close(); }

  TNotifyEvent OnCreate;
  TNotifyEvent OnDestroy;
  TNotifyEvent OnShow;
  TNotifyEvent OnHide;
  TCloseEvent OnClose;
  TCloseQueryEvent OnCloseQuery;

 protected:
  ~TCustomForm() override;
  void DoDestroying() override;
  void Notification(TComponent* component, TOperation operation) override;
  void Loaded() override;
  void CreatePeers() override;
  void ExcludeFormState(TFormStateFlag flag) { formState_.Exclude(flag); }
  virtual void DoCreate();
  virtual void DoClose(TCloseAction& action);

 private:
  friend class TWinControl;
  // A control leaves the form: the focus no longer points at it.
  void ControlRemoved(TControl* control);
  void ReadResources();
  void BecomeVisible();
  void PlaceOnScreen();
  void FocusFirstControl();
  // OnCloseQuery, then OnClose with the default action caHide; caNone when
  // the form may not close.
  TCloseAction QueryCloseAction();
  TWinControl* KeyTarget();

  TModalResult modalResult_ = mrNone;
  TFormStyle formStyle_ = fsNormal;
  TWindowState windowState_ = wsNormal;
  TPosition position_ = poDesigned;
  TBorderIcons borderIcons_{biSystemMenu, biMinimize, biMaximize};
  TFormBorderStyle borderStyle_ = bsSizeable;
  TMainMenu* menu_ = nullptr;
  bool keyPreview_ = false;
  bool oldCreateOrder_ = false;
  int pixelsPerInch_ = DefaultPixelsPerInch;
  int textHeight_ = 12;
  TFormState formState_;
  TWinControl* activeControl_ = nullptr;
  bool placed_ = false;
};

class TForm : public TCustomForm {
  QS_CLASS(TForm, TCustomForm)

 public:
  using TCustomForm::TCustomForm;
};
