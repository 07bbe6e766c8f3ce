// Check boxes and radio buttons. Setting Checked in code runs OnClick as a
// user's click would (a check box on every change, a radio button when it
// becomes checked). A radio button that becomes checked unchecks the other
// radio buttons of its parent, which run no click. As on Windows, a radio
// button is a tab stop exactly while it is checked, so Tab visits a group
// once, at its checked button, and the arrow keys move to the next or the
// previous radio button of the group (its parent) and check it; a click
// focuses any button control.
#pragma once

#include "platform/vcl/Controls.h"

class TButtonControl : public TWinControl {
  QS_CLASS(TButtonControl, TWinControl)

 public:
  explicit TButtonControl(TComponent* owner);
  static void RegisterPublished(TClass* c);

  bool Checked() const { return checked_; }
  virtual void SetChecked(bool checked) = 0;
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);

  // A click: the focus comes here, then the state changes as UserToggle says.
  void UserClick() override;

 protected:
  virtual void UserToggle() = 0;
  // Stores the state and tells the peer; whether it changed.
  bool StoreChecked(bool checked);
  // Runs OnClick unless the resource is being read.
  void ClickUnlessLoading();

 private:
  bool checked_ = false;
  TAlignment alignment_ = taRightJustify;
};

class TCheckBox : public TButtonControl {
  QS_CLASS(TCheckBox, TButtonControl)

 public:
  using TButtonControl::TButtonControl;

  void SetChecked(bool checked) override;

 protected:
  // A click toggles the box.
  void UserToggle() override { SetChecked(!Checked()); }
};

class TRadioButton : public TButtonControl {
  QS_CLASS(TRadioButton, TButtonControl)

 public:
  explicit TRadioButton(TComponent* owner);

  void SetChecked(bool checked) override;
  void KeyDown(uint16_t& key, TShiftState shift) override;

 protected:
  // A click checks the button (a checked one stays checked, no click runs).
  void UserToggle() override { SetChecked(true); }
};
