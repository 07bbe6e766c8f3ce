/*
 * Lays out buttons in a row and tells the peer when their look changes. The bar keeps no button
 * list of its own: Buttons collects them from the child controls and sorts them by Left, so Left
 * serves as both position and order. Setters return early on an unchanged value, and those that
 * affect the room a button takes also call the bar's Realign. AlignControls then writes the new
 * positions.
 */
#include "platform/vcl/ToolBar.h"

#include <algorithm>

#include "platform/vcl/ImageList.h"
#include "platform/vcl/StandardIdents.h"

QS_ENUM_IDENTS(TToolButtonStyle, false, {"tbsButton", tbsButton}, {"tbsCheck", tbsCheck},
               {"tbsDropDown", tbsDropDown}, {"tbsSeparator", tbsSeparator},
               {"tbsDivider", tbsDivider});
QS_ENUM_IDENTS(TEdgeStyle, false, {"esNone", esNone}, {"esRaised", esRaised},
               {"esLowered", esLowered});

QS_IMPLEMENT_COMPONENT(TToolButton, TGraphicControl, TToolButton::RegisterPublished(c))
QS_IMPLEMENT_COMPONENT(TToolBar, TWinControl, TToolBar::RegisterPublished(c))

// ---- TToolButton --------------------------------------------------------

void TToolButton::RegisterPublished(TClass* c) {
  PublishProperty(c, "Style", &TToolButton::SetStyle);
  PublishProperty(c, "ImageIndex", &TToolButton::SetImageIndex);
  PublishProperty(c, "Down", &TToolButton::SetDown);
}

TToolButton::TToolButton(TComponent* owner) : TGraphicControl(owner) { SetBounds(0, 0, 23, 22); }

void TToolButton::SetStyle(TToolButtonStyle style) {
  if (style == style_) return;
  style_ = style;
  Changed(TPeerAspect::Style);
  // Turning a button into a separator changes its width from buttonWidth_ to SeparatorWidth, so
  // the buttons after it have to move.
  if (Parent()) Parent()->Realign();
}

void TToolButton::SetImageIndex(int index) {
  if (index == imageIndex_) return;
  imageIndex_ = index;
  Changed(TPeerAspect::ImageIndex);
}

void TToolButton::SetDown(bool down) {
  if (down == down_) return;
  down_ = down;
  Changed(TPeerAspect::Checked);
}

void TToolButton::SetVisible(bool visible) {
  if (visible == Visible()) return;
  // The new visibility has to be stored before Realign, because AlignControls gives hidden buttons
  // no room.
  TGraphicControl::SetVisible(visible);
  if (Parent()) Parent()->Realign();
}

void TToolButton::SetParent(TWinControl* parent) {
  if (auto* bar = ObjectAs<TToolBar>(parent); bar && !HasState(csLoading)) {
    // Two buttons 23 wide at 0 and 23 give an end of 46, which sorts the new one last. Hidden
    // buttons count too. While loading, Left is kept, since it carries the order from the
    // resource.
    int end = 0;
    for (const TToolButton* button : bar->Buttons())
      end = std::max(end, button->Left() + button->Width());
    SetLeft(end);
  }
  TGraphicControl::SetParent(parent);
}

void TToolButton::UserClick() {
  if (IsSeparator() || !AcceptsUserInput()) return;
  // Toggled before Click, so that a click handler reads the new Down state.
  if (style_ == tbsCheck) SetDown(!down_);
  Click();
}

// ---- TToolBar -----------------------------------------------------------

void TToolBar::RegisterPublished(TClass* c) {
  PublishProperty(c, "ButtonHeight", &TToolBar::SetButtonHeight);
  PublishProperty(c, "ButtonWidth", &TToolBar::SetButtonWidth);
  PublishProperty(c, "Flat", &TToolBar::SetFlat);
  PublishProperty(c, "ShowCaptions", &TToolBar::SetShowCaptions);
  PublishProperty(c, "AutoSize", &TToolBar::SetAutoSize);
  PublishProperty(c, "DockSite", &TToolBar::SetDockSite);
  PublishProperty(c, "EdgeInner", &TToolBar::SetEdgeInner);
  PublishProperty(c, "EdgeOuter", &TToolBar::SetEdgeOuter);
  PublishProperty(c, "Images", &TToolBar::SetImages);
}

TToolBar::TToolBar(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 150, 29);
  SetAlign(alTop);
}

std::vector<TToolButton*> TToolBar::Buttons() const {
  std::vector<TToolButton*> buttons;
  for (int i = 0; i < ControlCount(); ++i)
    if (auto* button = ObjectAs<TToolButton>(Controls(i))) buttons.push_back(button);
  // A stable sort keeps buttons with the same Left in their child order, so repeated layouts do
  // not swap them.
  std::stable_sort(buttons.begin(), buttons.end(), [](const TToolButton* a, const TToolButton* b) {
    return a->Left() < b->Left();
  });
  return buttons;
}

// Packs the visible buttons without gaps. With the default widths, a button, a separator and a
// button land at 0, 23 and 31. Positions only grow along the sorted list, so the order survives
// the pass.
void TToolBar::AlignControls() {
  int x = 0;
  for (TToolButton* button : Buttons()) {
    if (!button->Visible()) continue;
    const int width = button->IsSeparator() ? SeparatorWidth : buttonWidth_;
    button->SetBounds(x, 0, width, buttonHeight_);
    x += width;
  }
  if (autoSize_ && Height() != buttonHeight_) SetHeight(buttonHeight_);
}

// For properties that alter the layout as well as the look. Purely visual ones call Changed alone.
void TToolBar::StyleChanged() {
  Changed(TPeerAspect::Style);
  Realign();
}

void TToolBar::SetButtonHeight(int height) {
  if (height == buttonHeight_) return;
  buttonHeight_ = height;
  StyleChanged();
}

void TToolBar::SetButtonWidth(int width) {
  if (width == buttonWidth_) return;
  buttonWidth_ = width;
  StyleChanged();
}

void TToolBar::SetFlat(bool value) {
  if (value == flat_) return;
  flat_ = value;
  Changed(TPeerAspect::Style);
}

void TToolBar::SetShowCaptions(bool value) {
  if (value == showCaptions_) return;
  showCaptions_ = value;
  Changed(TPeerAspect::Style);
}

void TToolBar::SetAutoSize(bool value) {
  if (value == autoSize_) return;
  autoSize_ = value;
  StyleChanged();
}

void TToolBar::SetEdgeInner(TEdgeStyle edge) {
  if (edge == edgeInner_) return;
  edgeInner_ = edge;
  Changed(TPeerAspect::Style);
}

void TToolBar::SetEdgeOuter(TEdgeStyle edge) {
  if (edge == edgeOuter_) return;
  edgeOuter_ = edge;
  Changed(TPeerAspect::Style);
}

void TToolBar::SetImages(TImageList* images) {
  if (images == images_) return;
  images_ = images;
  // Asks the list to report its own end, upon which Notification clears images_ and no dangling
  // pointer stays behind.
  if (images) images->FreeNotification(this);
  Changed(TPeerAspect::ImageIndex);
}

void TToolBar::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation == TOperation::opRemove && images_ && component == images_) images_ = nullptr;
}
