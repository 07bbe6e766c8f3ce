/*
 * Runs a form from creation to closing. After construction the resources are read, then the create
 * event fires, then the form shows if the resource asked for it. Showing creates the window,
 * places it once, fires the show event and moves the focus to a control; modal showing wraps this
 * in a loop that ends when a close is accepted. The flags in formState_ tell the setters which
 * phase they are in, and activeControl_ is both the wanted focus before showing and the actual one
 * afterwards.
 */
#include "platform/vcl/Forms.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/FormIdents.h"
#include "platform/vcl/FormResourceLoader.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Screen.h"

QS_IMPLEMENT_COMPONENT(TScrollingWinControl, TWinControl, {})
QS_IMPLEMENT_COMPONENT(TCustomForm, TScrollingWinControl, TCustomForm::RegisterPublished(c))
QS_IMPLEMENT_COMPONENT(TForm, TCustomForm, {})

void TCustomForm::RegisterPublished(TClass* c) {
  // The quoted names are what a resource writes before the equals sign, so changing one breaks the
  // forms that use it.
  PublishProperty(c, "FormStyle", &TCustomForm::SetFormStyle);
  PublishProperty(c, "WindowState", &TCustomForm::SetWindowState);
  PublishProperty(c, "Position", &TCustomForm::SetPosition);
  PublishProperty(c, "BorderIcons", &TCustomForm::SetBorderIcons);
  PublishProperty(c, "BorderStyle", &TCustomForm::SetBorderStyle);
  PublishProperty(c, "Menu", &TCustomForm::SetMenu);
  PublishProperty(c, "KeyPreview", &TCustomForm::SetKeyPreview);
  PublishProperty(c, "OldCreateOrder", &TCustomForm::SetOldCreateOrder);
  PublishProperty(c, "PixelsPerInch", &TCustomForm::SetPixelsPerInch);
  PublishProperty(c, "TextHeight", &TCustomForm::SetTextHeight);
  PublishProperty(c, "ActiveControl", &TCustomForm::SetActiveControl);
  PublishEvent(c, "OnCreate", &TCustomForm::OnCreate);
  PublishEvent(c, "OnDestroy", &TCustomForm::OnDestroy);
  PublishEvent(c, "OnShow", &TCustomForm::OnShow);
  PublishEvent(c, "OnHide", &TCustomForm::OnHide);
  PublishEvent(c, "OnClose", &TCustomForm::OnClose);
  PublishEvent(c, "OnCloseQuery", &TCustomForm::OnCloseQuery);
}

TCustomForm::TCustomForm(TComponent* owner) : TScrollingWinControl(owner) {
  // The qualified call bypasses the form's own SetVisible, with its events and state checks, and
  // just starts the form hidden.
  TControl::SetVisible(false);
  Screen->AddForm(this);
}

TCustomForm::~TCustomForm() = default;

void TCustomForm::AfterConstruction() {
  TScrollingWinControl::AfterConstruction();
  // The C++ constructors have all run before the resources are read, so
  // both create orders run the create event here, before the creating call
  // returns.
  if (ClassType() != TForm::StaticClass()) ReadResources();
  DoCreate();
  // The flag was recorded by SetVisible while the resource was read. Showing waits until here so
  // that the create event runs first.
  if (formState_.Contains(fsVisible)) Show();
}

void TCustomForm::ReadResources() {
  formState_.Include(fsCreating);
  try {
    // One resource anywhere in the chain is enough; a derived class without its own is accepted.
    if (!ReadInheritedFormResources(*this, TForm::StaticClass()))
      throw EFilerError("Resource " + ClassName() + " not found");
  } catch (...) {
    // Must be cleared on failure as well, or later visibility changes would merely be recorded.
    formState_.Exclude(fsCreating);
    throw;
  }
  formState_.Exclude(fsCreating);
}

void TCustomForm::DoCreate() {
  if (!OnCreate) return;
  // As in the component library, a failing create event is reported and
  // the form is kept.
  try {
    OnCreate(this);
  } catch (...) {
    Application->HandleException(this);
  }
}

void TCustomForm::DoDestroying() {
  if (OnDestroy) {
    try {
      OnDestroy(this);
    } catch (...) {
      // The exception is reported and goes no further, so the inherited step below still runs.
      Application->HandleException(this);
    }
  }
  TScrollingWinControl::DoDestroying();
}

void TCustomForm::Notification(TComponent* component, TOperation operation) {
  TScrollingWinControl::Notification(component, operation);
  if (operation != TOperation::opRemove || !component) return;
  // Drops the pointer before the menu is gone. SetMenu asks for this notice, since the menu may
  // have another owner.
  if (menu_ && component == menu_) menu_ = nullptr;
  // The root's published field for an owned component is cleared as well, so it does not keep
  // pointing at a destroyed object.
  if (component->Owner() == this) ClearPublishedField(*this, *component);
}

void TCustomForm::Loaded() { TScrollingWinControl::Loaded(); }

void TCustomForm::CreatePeers() {
  TScrollingWinControl::CreatePeers();
  // The menu's peer comes after the form's. SetMenu covers the opposite case, a menu assigned when
  // the form already has its peer.
  if (Peer() && menu_) menu_->CreatePeer();
}

void TCustomForm::SetVisible(bool visible) {
  if (formState_.Contains(fsCreating)) {
    // Read from the resource: the form shows once it is created.
    visible ? formState_.Include(fsVisible) : formState_.Exclude(fsVisible);
    return;
  }
  if (visible == Visible()) return;
  if (visible) {
    BecomeVisible();
  } else {
    // Fires while the form is still visible; an exception from the handler leaves it so.
    if (OnHide) OnHide(this);
    TScrollingWinControl::SetVisible(false);
  }
}

void TCustomForm::BecomeVisible() {
  CreatePeers();
  // Comes before the show event, so a handler can still move the form, and happens once, so a form
  // shown again stays where it was.
  if (!placed_) PlaceOnScreen();
  formState_.Include(fsShowing);
  try {
    if (OnShow) OnShow(this);
  } catch (...) {
    formState_.Exclude(fsShowing);
    throw;
  }
  formState_.Exclude(fsShowing);
  // Reached when the show event has succeeded; if the handler throws, the form stays hidden.
  TScrollingWinControl::SetVisible(true);
  FocusFirstControl();
}

void TCustomForm::PlaceOnScreen() {
  placed_ = true;
  const TCustomForm* around = nullptr;
  switch (position_) {
    case poScreenCenter:
    case poDesktopCenter:
      // On a screen of 1920 by 1080, a form of 800 by 600 goes to left 560, top 240.
      SetBounds((Screen->Width() - Width()) / 2, (Screen->Height() - Height()) / 2, Width(),
                Height());
      return;
    case poMainFormCenter:
      around = Application->MainForm();
      break;
    case poOwnerFormCenter:
      around = ObjectAs<TCustomForm>(Owner());
      break;
    default:
      return;
  }
  // Without a form to centre on, the designed bounds stay.
  if (!around || around == this) return;
  // With the other form at left 100 and 1000 wide, a form 400 wide gets left 100 + 300 = 400. If
  // it is the wider one, the offset turns negative and it sticks out equally on both sides.
  SetBounds(around->Left() + (around->Width() - Width()) / 2,
            around->Top() + (around->Height() - Height()) / 2, Width(), Height());
}

void TCustomForm::FocusFirstControl() {
  TWinControl* target = activeControl_ && activeControl_->CanFocus()
                            ? activeControl_
                            : FindNextControl(nullptr, true);
  // Until now this was just a wish. It is cleared because FocusControl returns at once for the
  // control already active, and the enter event would be lost.
  activeControl_ = nullptr;
  if (target) FocusControl(target);
}

TModalResult TCustomForm::ShowModal() {
  if (Visible() || !Enabled() || formState_.Contains(fsModal))
    throw EInvalidOperation("Cannot make a visible window modal");
  formState_.Include(fsModal);
  // Clears the result of an earlier run, which would otherwise end the new loop at once.
  modalResult_ = mrNone;
  try {
    Show();
    for (;;) {
      Application->Backend().RunModalLoop(*this);
      // When the application ends without a result, cancel is supplied so that the loop can
      // finish.
      if (Application->Terminated() && modalResult_ == mrNone) modalResult_ = mrCancel;
      if (modalResult_ == mrNone) continue;
      const TCloseAction action = QueryCloseAction();
      if (action == caNone) {
        // The close was refused. Without this reset the old result would still stand when the loop
        // runs again.
        modalResult_ = mrNone;
        continue;
      }
      // The members are still used after this call, so the release must not take place before
      // ShowModal has returned.
      if (action == caFree) Release();
      break;
    }
  } catch (...) {
    formState_.Exclude(fsModal);
    // The inherited call hides the form without firing OnHide, unlike the normal way out below.
    TScrollingWinControl::SetVisible(false);
    throw;
  }
  formState_.Exclude(fsModal);
  Hide();
  return modalResult_;
}

TCloseAction TCustomForm::QueryCloseAction() {
  bool canClose = true;
  if (OnCloseQuery) OnCloseQuery(this, canClose);
  // A refused query skips the close event altogether. Otherwise the action starts as caHide and
  // the handler may replace it.
  if (!canClose) return caNone;
  TCloseAction action = caHide;
  DoClose(action);
  return action;
}

void TCustomForm::DoClose(TCloseAction& action) {
  if (OnClose) OnClose(this, action);
}

void TCustomForm::Close() {
  if (formState_.Contains(fsModal)) {
    // The modal loop ends and closes the form.
    if (modalResult_ == mrNone) SetModalResult(mrCancel);
    return;
  }
  switch (QueryCloseAction()) {
    case caHide:
      Hide();
      break;
    case caMinimize:
      SetWindowState(wsMinimized);
      break;
    case caFree:
      Release();
      break;
    case caNone:
      break;
  }
}

void TCustomForm::Release() { Application->ReleaseLater(this); }

void TCustomForm::SetModalResult(TModalResult result) {
  modalResult_ = result;
  Changed(TPeerAspect::ModalResult);
}

void TCustomForm::SetFormStyle(TFormStyle style) {
  if (style == formStyle_) return;
  formStyle_ = style;
  // An MDI child's window is made inside the frame as soon as its style is
  // known, which during creation is while the resource is read.
  if (style == fsMDIChild && formState_.Contains(fsCreating)) formState_.Include(fsCreatedMDIChild);
  Changed(TPeerAspect::Style);
}

void TCustomForm::SetWindowState(TWindowState state) {
  // An unchanged value returns early, so the peer is told of real changes only; the other setters
  // below follow the same pattern.
  if (state == windowState_) return;
  windowState_ = state;
  Changed(TPeerAspect::WindowState);
}

void TCustomForm::SetBorderIcons(TBorderIcons icons) {
  if (icons == borderIcons_) return;
  borderIcons_ = icons;
  Changed(TPeerAspect::Style);
}

void TCustomForm::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  Changed(TPeerAspect::Style);
}

void TCustomForm::SetMenu(TMainMenu* menu) {
  if (menu == menu_) return;
  menu_ = menu;
  if (menu) {
    menu->FreeNotification(this);
    // The form's window already exists, so CreatePeers will not do this for the new menu.
    if (Peer()) menu->CreatePeer();
  }
  Changed(TPeerAspect::Items);
}

void TCustomForm::SetActiveControl(TWinControl* control) {
  if (control && control->ParentForm() != this)
    throw EInvalidOperation("Invalid focus control: " + control->Name() + " is not on the form");
  if (Showing() && !formState_.Contains(fsCreating) && control) {
    control->SetFocus();
    return;
  }
  // Before the form shows, the control is just remembered, and FocusFirstControl picks it up
  // later. Null also ends up here and clears the focus without an exit event.
  activeControl_ = control;
}

void TCustomForm::FocusControl(TWinControl* control) {
  if (control == activeControl_) return;
  if (TWinControl* old = activeControl_) {
    old->DoExit();
    // The exit event moved the focus itself.
    if (activeControl_ != old) return;
  }
  // Set before the enter event, so a handler that asks for the active control sees the new one.
  activeControl_ = control;
  if (!control) return;
  control->Changed(TPeerAspect::Focus);
  control->DoEnter();
}

void TCustomForm::ControlRemoved(TControl* control) {
  // Walks up from the focused control, so removing a panel also clears the focus of an edit inside
  // it. The parent links must still be intact at this point.
  for (const TControl* c = activeControl_; c; c = c->Parent())
    if (c == control) {
      activeControl_ = nullptr;
      return;
    }
}

intptr_t TCustomForm::Perform(unsigned message, intptr_t wParam, intptr_t lParam) {
  // With lParam zero, wParam gives the direction: zero moves to the next control, anything else to
  // the previous one. A nonzero lParam, which in Windows marks wParam as a window handle, is
  // ignored.
  if (message == WM_NEXTDLGCTL && lParam == 0) SelectNext(activeControl_, wParam == 0);
  return 0;
}

TWinControl* TCustomForm::KeyTarget() {
  if (activeControl_ && activeControl_->CanFocus()) return activeControl_;
  // The form itself stands in, so callers get no null. They compare the target with the form to
  // avoid handling a previewed key twice.
  return this;
}

bool TCustomForm::UserKeyDown(uint16_t key, TShiftState shift) {
  if (!AcceptsUserInput()) return false;
  // Menu shortcuts come first, then the form's preview, then the focused control. A handler
  // swallows the key by setting it to zero.
  if (menu_ && menu_->IsShortCut(key, shift)) return true;
  TWinControl* target = KeyTarget();
  if (keyPreview_ && target != this) {
    KeyDown(key, shift);
    if (key == 0) return true;
  }
  target->KeyDown(key, shift);
  // Tested after the handlers, so one that has zeroed the key also keeps Tab from moving the
  // focus.
  if (key == VK_TAB && !shift.Contains(ssCtrl) && !shift.Contains(ssAlt)) {
    SelectNext(activeControl_, !shift.Contains(ssShift));
    return true;
  }
  return key == 0;
}

void TCustomForm::UserKeyPress(char key) {
  if (!AcceptsUserInput()) return;
  TWinControl* target = KeyTarget();
  if (keyPreview_ && target != this) {
    KeyPress(key);
    if (key == 0) return;
  }
  // The character goes to the control that had the focus when it was typed,
  // also when the form's handler has moved the focus on (Enter as Tab).
  target->KeyPress(key);
}

void TCustomForm::UserFocus(TWinControl* control) {
  // Input that does not fit is dropped silently here, whereas SetActiveControl raises for a
  // control of another form.
  if (!AcceptsUserInput() || !control || control->ParentForm() != this || !control->CanFocus())
    return;
  FocusControl(control);
}
