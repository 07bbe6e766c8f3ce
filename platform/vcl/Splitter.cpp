/*
 * Lets the user resize an aligned control by dragging a thin bar aligned to the same side.
 * UserDrag asks ResizedControl for the target at each drag, turns the offset into a new width or
 * height, and then raises OnMoved. No target is stored, so controls may move or hide between
 * drags.
 */
#include "platform/vcl/Splitter.h"

#include <algorithm>

#include "platform/vcl/StandardIdents.h"

QS_IMPLEMENT_COMPONENT(TSplitter, TGraphicControl, TSplitter::RegisterPublished(c))

void TSplitter::RegisterPublished(TClass* c) {
  PublishProperty(c, "MinSize", &TSplitter::SetMinSize);
  PublishProperty(c, "Beveled", &TSplitter::SetBeveled);
  PublishEvent(c, "OnMoved", &TSplitter::OnMoved);
}

TSplitter::TSplitter(TComponent* owner) : TGraphicControl(owner) {
  SetBounds(0, 0, 3, 100);
  SetAlign(alLeft);
}

void TSplitter::SetBeveled(bool value) {
  if (value == beveled_) return;
  beveled_ = value;
  Changed(TPeerAspect::Style);
}

TControl* TSplitter::ResizedControl() const {
  TWinControl* parent = Parent();
  if (!parent) return nullptr;
  for (int i = 0; i < parent->ControlCount(); ++i) {
    TControl* c = parent->Controls(i);
    if (c == this || !c->Visible() || c->Align() != Align()) continue;
    // The edges have to meet exactly. For alLeft, a control with Left 0 and Width 100 matches a
    // splitter at Left 100 but not one at 101.
    const bool adjacent = (Align() == alLeft && c->Left() + c->Width() == Left()) ||
                          (Align() == alRight && Left() + Width() == c->Left()) ||
                          (Align() == alTop && c->Top() + c->Height() == Top()) ||
                          (Align() == alBottom && Top() + Height() == c->Top());
    if (adjacent) return c;
  }
  return nullptr;
}

void TSplitter::UserDrag(int offset) {
  TControl* target = ResizedControl();
  if (!target || !Enabled()) return;
  const bool horizontal = Align() == alLeft || Align() == alRight;
  // Dragging towards the far side of an alRight or alBottom control grows it.
  const int growth = (Align() == alLeft || Align() == alTop) ? offset : -offset;
  // With alRight, width 100 and minSize_ 30, an offset of 20 gives 80, while 90 gives 10, which is
  // raised to 30.
  const int size = std::max((horizontal ? target->Width() : target->Height()) + growth, minSize_);
  if (horizontal)
    target->SetWidth(size);
  else
    target->SetHeight(size);
  if (OnMoved) OnMoved(this);
}
