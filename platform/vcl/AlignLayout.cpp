/*
 * Places children by cutting strips off a remaining rectangle that starts as the parent's client
 * area. The order of the passes decides who owns the corners: top, bottom, left, right, then
 * client. Each pass collects its children first, so moving them does not disturb the order being
 * followed.
 */
#include "platform/vcl/AlignLayout.h"

#include <algorithm>
#include <vector>

#include "platform/vcl/Controls.h"

namespace {
std::vector<TControl*> ChildrenAligned(const TWinControl& parent, TAlign align) {
  std::vector<TControl*> list;
  for (int i = 0; i < parent.ControlCount(); ++i) {
    TControl* child = parent.Controls(i);
    if (child->Visible() && child->Align() == align) list.push_back(child);
  }
  // The stable sort keeps children at equal positions in the parent's own order, so repeated
  // layouts do not swap them.
  std::stable_sort(list.begin(), list.end(), [align](const TControl* a, const TControl* b) {
    switch (align) {
      case alTop:
        return a->Top() < b->Top();
      case alBottom:
        // The lowest bottom edge comes first, as that child is placed nearest the parent's edge.
        return a->Top() + a->Height() > b->Top() + b->Height();
      case alLeft:
        return a->Left() < b->Left();
      case alRight:
        return a->Left() + a->Width() > b->Left() + b->Width();
      default:
        return false;
    }
  });
  return list;
}
}  // namespace

void AlignChildren(TWinControl& parent) {
  TRect rest = parent.ClientRect();
  // The strips may use more than there is, leaving a negative rest; sizes then stop at zero.
  auto width = [&rest] { return std::max(rest.Width(), 0); };
  auto height = [&rest] { return std::max(rest.Height(), 0); };
  for (TControl* c : ChildrenAligned(parent, alTop)) {
    c->SetBounds(rest.Left, rest.Top, width(), c->Height());
    // The height is read again after SetBounds, so the strip matches what the child actually has.
    // In a client area 100 high, a top child of 30 and a bottom child of 20 leave 30 to 80.
    rest.Top += c->Height();
  }
  for (TControl* c : ChildrenAligned(parent, alBottom)) {
    c->SetBounds(rest.Left, rest.Bottom - c->Height(), width(), c->Height());
    rest.Bottom -= c->Height();
  }
  for (TControl* c : ChildrenAligned(parent, alLeft)) {
    c->SetBounds(rest.Left, rest.Top, c->Width(), height());
    rest.Left += c->Width();
  }
  for (TControl* c : ChildrenAligned(parent, alRight)) {
    c->SetBounds(rest.Right - c->Width(), rest.Top, c->Width(), height());
    rest.Right -= c->Width();
  }
  // Nothing is cut off here, so several alClient children get the same rectangle.
  for (TControl* c : ChildrenAligned(parent, alClient))
    c->SetBounds(rest.Left, rest.Top, width(), height());
}
