/*
 * Implements the checked state that check boxes and radio buttons share, and the exclusive choice
 * and arrow keys of a radio group. A user's click moves the focus and then reaches SetChecked
 * through UserToggle, so clicks and code take the same path. SetChecked relies on StoreChecked to
 * report a real change, and without one no click handler runs.
 */
#include "platform/vcl/CheckBoxes.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/Forms.h"
#include "platform/vcl/StandardIdents.h"

QS_IMPLEMENT_CLASS(TButtonControl, TWinControl)
QS_IMPLEMENT_COMPONENT(TCheckBox, TButtonControl, TButtonControl::RegisterPublished(c))
QS_IMPLEMENT_COMPONENT(TRadioButton, TButtonControl, TButtonControl::RegisterPublished(c))

void TButtonControl::RegisterPublished(TClass* c) {
  PublishProperty(c, "Checked", &TButtonControl::SetChecked);
  PublishProperty(c, "Alignment", &TButtonControl::SetAlignment);
}

TButtonControl::TButtonControl(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetBounds(0, 0, 97, 17);
}

void TButtonControl::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(TPeerAspect::Style);
}

bool TButtonControl::StoreChecked(bool checked) {
  if (checked == checked_) return false;
  checked_ = checked;
  Changed(TPeerAspect::Checked);
  return true;
}

void TButtonControl::ClickUnlessLoading() {
  if (!HasState(csLoading)) Click();
}

void TButtonControl::UserClick() {
  if (!AcceptsUserInput()) return;
  if (TCustomForm* form = ParentForm(); form && CanFocus()) form->UserFocus(this);
  // Asked again because moving the focus can run handlers that disable or hide this control.
  if (AcceptsUserInput()) UserToggle();
}

void TCheckBox::SetChecked(bool checked) {
  if (StoreChecked(checked)) ClickUnlessLoading();
}

TRadioButton::TRadioButton(TComponent* owner) : TButtonControl(owner) { SetTabStop(false); }

void TRadioButton::KeyDown(uint16_t& key, TShiftState shift) {
  TButtonControl::KeyDown(key, shift);
  const bool forward = key == VK_DOWN || key == VK_RIGHT;
  if ((!forward && key != VK_UP && key != VK_LEFT) || !Parent()) return;
  std::vector<TRadioButton*> group;
  for (int i = 0; i < Parent()->ControlCount(); ++i)
    if (auto* button = ObjectAs<TRadioButton>(Parent()->Controls(i)); button && button->CanFocus())
      group.push_back(button);
  // The arrow keys follow the tab order, which can differ from the order of the parent's Controls.
  std::stable_sort(group.begin(), group.end(), [](const TRadioButton* a, const TRadioButton* b) {
    return a->TabOrder() < b->TabOrder();
  });
  const auto self = std::find(group.begin(), group.end(), this);
  if (self == group.end() || group.size() < 2) return;
  const size_t count = group.size();
  const size_t at = static_cast<size_t>(self - group.begin());
  // Adding count before subtracting keeps the unsigned index from wrapping: in a group of 3, going
  // back from 0 gives (0 + 3 - 1) % 3 = 2.
  TRadioButton* next = group[forward ? (at + 1) % count : (at + count - 1) % count];
  key = 0;
  next->SetFocus();
  // A focus handler may have sent the focus elsewhere; the button is then left unchecked.
  if (next->Focused()) next->SetChecked(true);
}

void TRadioButton::SetChecked(bool checked) {
  if (!StoreChecked(checked)) return;
  SetTabStop(checked);
  // A sibling being unchecked stops here, so it neither visits its own siblings nor runs a click.
  if (!checked) return;
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* sibling = ObjectAs<TRadioButton>(parent->Controls(i)); sibling && sibling != this)
        sibling->SetChecked(false);
  ClickUnlessLoading();
}
