/*
 * Implements the state, parent tree, layout, focus and input handling that visual controls share.
 * A setter stores its value, tells the peer through Changed if there is one, and passes on what
 * others depend on: fonts and colors go down to the children, sizes go to the layout. A parent
 * keeps two lists, its children and the windowed ones in tab order, and InsertControl and
 * RemoveControl keep both in step with each child's parent pointer. While a form resource loads,
 * layout and tab order are only noted; Loaded applies them. The User methods are the entry points
 * for input and ignore it when the control does not accept any.
 */
#include "platform/vcl/Controls.h"

#include <algorithm>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/AlignLayout.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/StandardIdents.h"

QS_IMPLEMENT_COMPONENT(TControl, TComponent, TControl::RegisterPublished(c))
QS_IMPLEMENT_COMPONENT(TWinControl, TControl, TWinControl::RegisterPublished(c))
QS_IMPLEMENT_CLASS(TGraphicControl, TControl)

namespace {
TFont* FontOf(TControl& control) { return control.Font(); }
}  // namespace

void TControl::RegisterPublished(TClass* c) {
  PublishProperty(c, "Left", &TControl::SetLeft);
  PublishProperty(c, "Top", &TControl::SetTop);
  PublishProperty(c, "Width", &TControl::SetWidth);
  PublishProperty(c, "Height", &TControl::SetHeight);
  PublishProperty(c, "Align", &TControl::SetAlign);
  PublishProperty(c, "Anchors", &TControl::SetAnchors);
  PublishProperty(c, "Visible", &TControl::SetVisible);
  PublishProperty(c, "Enabled", &TControl::SetEnabled);
  PublishProperty(c, "Caption", &TControl::SetCaption);
  PublishProperty(c, "Text", &TControl::SetText);
  PublishProperty(c, "Hint", &TControl::SetHint);
  PublishProperty(c, "ShowHint", &TControl::SetShowHint);
  PublishProperty(c, "ParentFont", &TControl::SetParentFont);
  PublishProperty(c, "Color", &TControl::SetColor);
  PublishProperty(c, "ParentColor", &TControl::SetParentColor);
  PublishProperty(c, "PopupMenu", &TControl::SetPopupMenu);
  PublishPartProperty<TControl>(c, "Font.Name", FontOf, &TFont::SetName);
  PublishPartProperty<TControl>(c, "Font.Height", FontOf, &TFont::SetHeight);
  PublishPartProperty<TControl>(c, "Font.Size", FontOf, &TFont::SetSize);
  PublishPartProperty<TControl>(c, "Font.Charset", FontOf, &TFont::SetCharset);
  PublishPartProperty<TControl>(c, "Font.Color", FontOf, &TFont::SetColor);
  PublishPartProperty<TControl>(c, "Font.Style", FontOf, &TFont::SetStyle);
  PublishEvent(c, "OnClick", &TControl::OnClick);
  PublishEvent(c, "OnDblClick", &TControl::OnDblClick);
  PublishEvent(c, "OnResize", &TControl::OnResize);
}

void TWinControl::RegisterPublished(TClass* c) {
  PublishProperty(c, "TabOrder", &TWinControl::SetTabOrder);
  PublishProperty(c, "TabStop", &TWinControl::SetTabStop);
  PublishEvent(c, "OnEnter", &TWinControl::OnEnter);
  PublishEvent(c, "OnExit", &TWinControl::OnExit);
  PublishEvent(c, "OnKeyDown", &TWinControl::OnKeyDown);
  PublishEvent(c, "OnKeyPress", &TWinControl::OnKeyPress);
}

// ---- TControl ----------------------------------------------------------

TControl::TControl(TComponent* owner) : TComponent(owner) {
  font_.OnChange = [this] { FontChanged(); };
}

TControl::~TControl() = default;

void TControl::BeforeDestruction() {
  if (HasState(csDestroying)) return;
  // Runs first: it marks the control as being destroyed, tells its partners and frees the
  // components it owns.
  TComponent::BeforeDestruction();
  // The children left are owned by someone else. Freeing a child takes it out of controls_ through
  // its own SetParent(nullptr), so the loop ends.
  if (auto* self = ObjectAs<TWinControl>(this))
    while (!self->controls_.empty()) TObject::Free(self->controls_.back());
  // Goes before SetParent, so the change of parent reaches no peer.
  DestroyPeer();
  SetParent(nullptr);
}

void TControl::DestroyPeer() { peer_.reset(); }

void TControl::SetParent(TWinControl* parent) {
  if (parent == parent_) return;
  if (parent == this) throw EInvalidOperation("A control cannot have itself as its parent");
  // The old parent lets go first, so the control is never in the lists of two parents.
  if (parent_) parent_->RemoveControl(this);
  if (parent) parent->InsertControl(this);
  Changed(TPeerAspect::Parent);
}

void TControl::SetParentComponent(TComponent* parent) {
  if (auto* winParent = ObjectAs<TWinControl>(parent)) SetParent(winParent);
}

TCustomForm* TControl::ParentForm() const {
  // Climbs to the outermost control, so a top-level form finds itself and a tree without a form
  // gives nullptr.
  const TControl* top = this;
  while (top->parent_) top = top->parent_;
  return ObjectAs<TCustomForm>(const_cast<TControl*>(top));
}

void TControl::SetBounds(int left, int top, int width, int height) {
  // Equal bounds end here, which keeps layout passes that set the same bounds again from going
  // round in circles.
  if (left == left_ && top == top_ && width == width_ && height == height_) return;
  const int oldWidth = width_, oldHeight = height_;
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
  Changed(TPeerAspect::Bounds);
  BoundsChanged(oldWidth, oldHeight);
  RequestParentRealign();
  // Compares with the current size, not the arguments, because the steps above may have resized
  // the control again. If 100 became 150 and the parent's layout put it back to 100, this outer
  // call runs no OnResize.
  if ((oldWidth != width_ || oldHeight != height_) && OnResize) OnResize(this);
}

void TControl::BoundsChanged(int oldWidth, int oldHeight) {}

void TControl::RequestParentRealign() {
  // A control without alignment that is anchored left and top keeps its place, so its parent needs
  // no layout pass.
  if (parent_ && (align_ != alNone || !anchors_.Contains(akLeft) || !anchors_.Contains(akTop)))
    parent_->Realign();
}

void TControl::SetAlign(TAlign align) {
  if (align == align_) return;
  const bool wasAligned = align_ != alNone;
  align_ = align;
  if (parent_ && (wasAligned || align_ != alNone)) parent_->Realign();
}

void TControl::SetAnchors(TAnchors anchors) { anchors_ = anchors; }

void TControl::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible;
  Changed(TPeerAspect::Visible);
  if (parent_ && align_ != alNone) parent_->Realign();
}

bool TControl::Showing() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->visible_) return false;
  return true;
}

void TControl::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  Changed(TPeerAspect::Enabled);
}

bool TControl::EnabledInChain() const {
  for (const TControl* c = this; c; c = c->parent_)
    if (!c->enabled_) return false;
  return true;
}

void TControl::SetText(const std::string& text) {
  if (text == text_) return;
  text_ = text;
  Changed(TPeerAspect::Text);
}

void TControl::SetHint(const std::string& hint) {
  if (hint == hint_) return;
  hint_ = hint;
  Changed(TPeerAspect::Hint);
}

void TControl::SetShowHint(bool show) {
  if (show == showHint_) return;
  showHint_ = show;
  Changed(TPeerAspect::Hint);
}

void TControl::SetParentFont(bool value) {
  parentFont_ = value;
  if (value) ParentFontChanged();
}

void TControl::ParentFontChanged() {
  if (!parentFont_ || !parent_) return;
  // Tells FontChanged that this change comes from the parent. Without it the copy would clear
  // parentFont_ and the control would follow its parent only once.
  followingParentFont_ = true;
  font_.Assign(parent_->font_);
  followingParentFont_ = false;
}

void TControl::FontChanged() {
  if (!followingParentFont_) parentFont_ = false;
  Changed(TPeerAspect::Font);
  // A child that follows its parent's font copies it and comes through here itself, so the change
  // travels down the tree.
  if (auto* self = ObjectAs<TWinControl>(this)) self->NotifyChildrenFontChanged();
}

void TControl::SetColor(TColor color) {
  // Cleared before the comparison: setting the color the control already has still stops it from
  // following its parent.
  parentColor_ = false;
  if (color == color_) return;
  color_ = color;
  Changed(TPeerAspect::Color);
  if (auto* self = ObjectAs<TWinControl>(this)) self->NotifyChildrenColorChanged();
}

void TControl::SetParentColor(bool value) {
  parentColor_ = value;
  if (value) ParentColorChanged();
}

void TControl::ParentColorChanged() {
  if (!parentColor_ || !parent_ || parent_->color_ == color_) return;
  // Stored directly, because SetColor would clear parentColor_.
  color_ = parent_->color_;
  Changed(TPeerAspect::Color);
  if (auto* self = ObjectAs<TWinControl>(this)) self->NotifyChildrenColorChanged();
}

void TControl::UserContextPopup(int x, int y) {
  if (AcceptsUserInput()) ContextPopup(TPopupPlace{false, x, y});
}

bool TControl::ContextPopup(const TPopupPlace& place) {
  if (!popupMenu_) return false;
  popupMenu_->PopupOn(this, place);
  return true;
}

void TControl::SetPopupMenu(TPopupMenu* menu) {
  if (menu == popupMenu_) return;
  popupMenu_ = menu;
  // Asks to hear of the menu's end, so that Notification can clear the pointer. It compares with
  // the current menu, so the end of a menu set earlier has no effect.
  if (menu) menu->FreeNotification(this);
}

void TControl::Notification(TComponent* component, TOperation operation) {
  TComponent::Notification(component, operation);
  if (operation == TOperation::opRemove && popupMenu_ && component == popupMenu_)
    popupMenu_ = nullptr;
}

void TControl::Loaded() {
  TComponent::Loaded();
  // Brings font and color in line with the parent once the values of the resource are in place.
  ParentFontChanged();
  ParentColorChanged();
}

void TControl::CreatePeers() {
  // May be called repeatedly: an existing peer is kept, and a control being destroyed gets no new
  // one.
  if (peer_ || HasState(csDestroying)) return;
  peer_ = Application->Backend().CreatePeer(*this);
  if (peer_ && popupMenu_) popupMenu_->CreatePeer();
}

void TControl::Changed(TPeerAspect aspect) const {
  // Without a peer the value just stays stored; a peer made later reads it when it is created.
  if (peer_) peer_->Changed(aspect);
}

void TControl::RangeChanged(TPeerAspect aspect, int first, int count) const {
  if (peer_) peer_->RangeChanged(aspect, first, count);
}

void TControl::Click() {
  if (OnClick) OnClick(this);
}

void TControl::UserClick() {
  if (AcceptsUserInput()) Click();
}

void TControl::UserDblClick() {
  if (AcceptsUserInput() && OnDblClick) OnDblClick(this);
}

// ---- TWinControl -------------------------------------------------------

TWinControl::TWinControl(TComponent* owner) : TControl(owner) {}

TWinControl::~TWinControl() = default;

TControl* TWinControl::Controls(int index) const {
  if (index < 0 || index >= ControlCount())
    throw EListError("List index out of bounds (" + std::to_string(index) + ")");
  return controls_[static_cast<size_t>(index)];
}

void TWinControl::InsertControl(TControl* control) {
  controls_.push_back(control);
  // Must be set before the font and color calls below, which read it.
  control->parent_ = this;
  // A new windowed child comes last in the tab order; a graphic control never enters it.
  if (auto* win = ObjectAs<TWinControl>(control)) tabList_.push_back(win);
  control->ParentFontChanged();
  control->ParentColorChanged();
  // A child added to a parent that is already rendered gets its peer at once; otherwise it waits
  // for the parent's CreatePeers.
  if (Peer()) control->CreatePeers();
  Realign();
}

void TWinControl::RemoveControl(TControl* control) {
  // The form is told while the control is still linked to its parent.
  if (TCustomForm* form = ParentForm()) form->ControlRemoved(control);
  controls_.erase(std::remove(controls_.begin(), controls_.end(), control), controls_.end());
  tabList_.erase(std::remove(tabList_.begin(), tabList_.end(), control), tabList_.end());
  control->parent_ = nullptr;
  if (!HasState(csDestroying)) Realign();
}

int TWinControl::TabOrder() const {
  if (!Parent()) return -1;
  const auto& list = Parent()->tabList_;
  auto it = std::find(list.begin(), list.end(), this);
  return it == list.end() ? -1 : static_cast<int>(it - list.begin());
}

void TWinControl::SetTabOrder(int order) {
  if (HasState(csLoading)) {
    // Applied once every sibling exists (Loaded), so that the values read
    // from a form resource do not depend on the order of creation.
    tabOrderWhileLoading_ = order;
    return;
  }
  if (!Parent()) return;
  auto& list = Parent()->tabList_;
  // Taken out before the position is clamped: among 4 siblings an order of 9 is limited to the 3
  // that remain, which puts this control last.
  list.erase(std::remove(list.begin(), list.end(), this), list.end());
  const int position = std::clamp(order, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + position, this);
  Changed(TPeerAspect::ZOrder);
}

void TWinControl::Loaded() {
  // Comes first because it clears csLoading, without which the Realign below would be put off
  // again.
  TControl::Loaded();
  if (tabOrderWhileLoading_ >= 0 && Parent()) {
    auto& list = Parent()->tabList_;
    // Keep the siblings sorted by the orders read so far; siblings without
    // one keep their place after them.
    std::stable_sort(list.begin(), list.end(), [](TWinControl* a, TWinControl* b) {
      const int x = a->tabOrderWhileLoading_, y = b->tabOrderWhileLoading_;
      // Orders 2, -1, 0 sort to 0, 2, -1. Two siblings without an order count as equal, so the
      // stable sort leaves them as they were.
      if (x < 0 || y < 0) return x >= 0 && y < 0;
      return x < y;
    });
  }
  if (alignPending_) Realign();
}

bool TWinControl::CanFocus() const {
  TCustomForm* form = ParentForm();
  return form && Showing() && EnabledInChain();
}

bool TWinControl::Focused() const {
  TCustomForm* form = ParentForm();
  return form && form->ActiveControl() == this;
}

void TWinControl::SetFocus() {
  TCustomForm* form = ParentForm();
  // Callers that cannot be sure should ask CanFocus first. TabStop plays no part here: a control
  // outside the Tab sequence can still take the focus from code.
  if (!form || !CanFocus()) throw EInvalidOperation("Cannot focus a disabled or invisible window");
  form->FocusControl(this);
}

void TWinControl::CollectTabOrder(std::vector<TWinControl*>& list) const {
  for (TWinControl* child : tabList_) {
    // Depth first: a control comes before its own children, and these come before its next
    // sibling.
    list.push_back(child);
    child->CollectTabOrder(list);
  }
}

TWinControl* TWinControl::FindNextControl(TWinControl* current, bool goForward) const {
  std::vector<TWinControl*> order;
  CollectTabOrder(order);
  if (order.empty()) return nullptr;
  const int count = static_cast<int>(order.size());
  auto found = std::find(order.begin(), order.end(), current);
  // Without a current control the search starts before the first (forward)
  // or after the last (backward).
  int index =
      found == order.end() ? (goForward ? -1 : count) : static_cast<int>(found - order.begin());
  for (int step = 0; step < count; ++step) {
    // Wraps at both ends. With 4 controls, going back from 0 gives (0 - 1 + 4) % 4 = 3, and the
    // starting values -1 and 4 lead to 0 and 3.
    index = goForward ? (index + 1) % count : (index - 1 + count) % count;
    TWinControl* candidate = order[static_cast<size_t>(index)];
    // The search has come full circle without finding another control.
    if (candidate == current) break;
    if (candidate->CanFocus() && candidate->TabStop()) return candidate;
  }
  return nullptr;
}

void TWinControl::SelectNext(TWinControl* current, bool goForward) {
  if (TWinControl* next = FindNextControl(current, goForward)) next->SetFocus();
}

void TWinControl::Realign() {
  if (alignDisabled_ > 0 || HasState(csLoading)) {
    alignPending_ = true;
    return;
  }
  alignPending_ = false;
  // Children moved by the layout ask for a realign themselves; while the counter is raised that
  // only sets alignPending_ and does not recurse.
  ++alignDisabled_;
  try {
    AlignControls();
  } catch (...) {
    // The counter must come down on an exception too, or this control would never lay out its
    // children again.
    --alignDisabled_;
    throw;
  }
  --alignDisabled_;
}

void TWinControl::AlignControls() { AlignChildren(*this); }

void TWinControl::BoundsChanged(int oldWidth, int oldHeight) {
  if (oldWidth == Width() && oldHeight == Height()) return;
  // Skipped while loading, when a size read from the resource must not shift children placed by
  // their own stored values.
  if (!HasState(csLoading)) AnchorChildren(Width() - oldWidth, Height() - oldHeight);
  Realign();
}

void TWinControl::AnchorChildren(int deltaWidth, int deltaHeight) {
  // Moving a child anchored right or bottom asks this control to realign; the counter holds that
  // back until the loop is done.
  ++alignDisabled_;
  for (TControl* child : controls_) {
    if (child->Align() != alNone) continue;
    const TAnchors a = child->Anchors();
    int left = child->Left(), top = child->Top(), width = child->Width(), height = child->Height();
    // When the parent grows by 20, a child anchored left and right becomes 20 wider, one anchored
    // only right moves 20 to the right, and one anchored only left stays.
    if (a.Contains(akRight)) (a.Contains(akLeft) ? width : left) += deltaWidth;
    if (a.Contains(akBottom)) (a.Contains(akTop) ? height : top) += deltaHeight;
    // A child 30 wide that should shrink by 50 ends at 0 and not at -20.
    child->SetBounds(left, top, std::max(width, 0), std::max(height, 0));
  }
  --alignDisabled_;
}

void TWinControl::NotifyChildrenFontChanged() {
  for (TControl* child : controls_) child->ParentFontChanged();
}

void TWinControl::NotifyChildrenColorChanged() {
  for (TControl* child : controls_) child->ParentColorChanged();
}

void TWinControl::CreatePeers() {
  TControl::CreatePeers();
  // Children are given peers only inside a parent that has one.
  if (!Peer()) return;
  for (TControl* child : controls_) child->CreatePeers();
}

void TWinControl::KeyDown(uint16_t& key, TShiftState shift) {
  // The handler gets the key by reference, so setting it to 0 also keeps the popup menu below from
  // opening.
  if (OnKeyDown) OnKeyDown(this, key, shift);
  const bool plain = !shift.Contains(ssCtrl) && !shift.Contains(ssAlt);
  const bool menuKey = key == VK_APPS || (key == VK_F10 && shift.Contains(ssShift));
  // The key is used up only if there was a menu to show; otherwise it stays for the caller.
  if (plain && menuKey && ContextPopup(TPopupPlace{true})) key = 0;
}

void TWinControl::KeyPress(char& key) {
  if (OnKeyPress) OnKeyPress(this, key);
}

void TWinControl::DoEnter() {
  if (OnEnter) OnEnter(this);
}

void TWinControl::DoExit() {
  if (OnExit) OnExit(this);
}

void TWinControl::UserClick() {
  if (!AcceptsUserInput()) return;
  // A click on a control that takes the focus (a tab stop) moves the focus there first,
  // so the control the user leaves runs its exit event before the click.
  TCustomForm* form = ParentForm();
  // A click on the form itself moves no focus.
  if (form && form != this && TabStop() && CanFocus()) form->UserFocus(this);
  // Checked again because the exit event of the control just left may have disabled this one.
  if (AcceptsUserInput()) Click();
}
