#include "platform/vcl/CheckBoxes.h"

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
  if (TCustomForm* form = ParentForm(); form && TabStop() && CanFocus()) form->UserFocus(this);
  if (AcceptsUserInput()) UserToggle();
}

void TCheckBox::SetChecked(bool checked) {
  if (StoreChecked(checked)) ClickUnlessLoading();
}

void TRadioButton::SetChecked(bool checked) {
  if (!StoreChecked(checked) || !checked) return;
  if (TWinControl* parent = Parent())
    for (int i = 0; i < parent->ControlCount(); ++i)
      if (auto* sibling = ObjectAs<TRadioButton>(parent->Controls(i)); sibling && sibling != this)
        sibling->SetChecked(false);
  ClickUnlessLoading();
}
