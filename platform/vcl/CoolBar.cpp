/*
 * Lays out child controls in rows of bands and keeps that layout current. Band setters that affect
 * placement store their value and call Realign on the bar, which leads to AlignControls, where the
 * positions are worked out. The bar owns its bands, while a band only points to its control, so
 * Notification clears that pointer when the control goes away.
 */
#include "platform/vcl/CoolBar.h"

#include <algorithm>

#include "platform/rtl/Lists.h"
#include "platform/vcl/StandardIdents.h"

QS_IMPLEMENT_PERSISTENT(TCoolBand, TPersistent, TCoolBand::RegisterPublished(c))
QS_IMPLEMENT_COMPONENT(TCoolBar, TWinControl, TCoolBar::RegisterPublished(c))

// ---- TCoolBand ----------------------------------------------------------

void TCoolBand::RegisterPublished(TClass* c) {
  PublishProperty(c, "Control", &TCoolBand::SetControl);
  PublishProperty(c, "ImageIndex", &TCoolBand::SetImageIndex);
  PublishProperty(c, "MinHeight", &TCoolBand::SetMinHeight);
  PublishProperty(c, "Width", &TCoolBand::SetWidth);
  PublishProperty(c, "Text", &TCoolBand::SetText);
  PublishProperty(c, "Break", &TCoolBand::SetBreak);
}

void TCoolBand::SetControl(TWinControl* control) {
  if (control == control_) return;
  // Set before SetParent, so a layout pass during the parent change already finds the control in
  // its band.
  control_ = control;
  if (control) {
    // Lets the bar hear of the control's destruction even when another component owns it.
    control->FreeNotification(&bar_);
    control->SetParent(&bar_);
  }
  bar_.Realign();
}

void TCoolBand::SetMinHeight(int height) {
  minHeight_ = height;
  bar_.Realign();
}

void TCoolBand::SetWidth(int width) {
  width_ = width;
  bar_.Realign();
}

void TCoolBand::SetText(const std::string& text) {
  text_ = text;
  bar_.Changed(TPeerAspect::Items);
}

void TCoolBand::SetBreak(bool value) {
  break_ = value;
  bar_.Realign();
}

int TCoolBand::Height() const { return std::max(minHeight_, control_ ? control_->Height() : 0); }

// ---- TCoolBar -----------------------------------------------------------

void TCoolBar::RegisterPublished(TClass* c) {
  PublishProperty(c, "AutoSize", &TCoolBar::SetAutoSize);
  c->RegisterProperty("Bands", [](TObject* instance, const TPropValue& value) {
    auto* bar = static_cast<TCoolBar*>(instance);
    if (value.Kind != TPropValue::TKind::Collection) value.Fail("Collection of bands expected");
    bar->ClearBands();
    for (const auto& entry : value.Entries) value.Context().Apply(*bar->AddBand(), entry);
  });
}

TCoolBar::TCoolBar(TComponent* owner) : TWinControl(owner) {
  SetBounds(0, 0, 150, 75);
  SetAlign(alTop);
}

TCoolBand* TCoolBar::Bands(int index) const {
  CheckListIndex(index, BandCount());
  return bands_[static_cast<size_t>(index)].get();
}

TCoolBand* TCoolBar::AddBand() {
  bands_.emplace_back(New<TCoolBand>(*this));
  Changed(TPeerAspect::Items);
  Realign();
  return bands_.back().get();
}

void TCoolBar::ClearBands() {
  bands_.clear();
  Changed(TPeerAspect::Items);
  Realign();
}

void TCoolBar::SetAutoSize(bool value) {
  autoSize_ = value;
  Realign();
}

void TCoolBar::AlignControls() {
  int x = 0, rowTop = 0, rowHeight = 0;
  for (const auto& band : bands_) {
    // Break is ignored while x is 0, so the first band opens no empty row above itself. Two
    // default bands (width 150, height 25) get row tops 0 and 25, their controls x 9 and width
    // 137.
    if (band->break_ && x > 0) {
      rowTop += rowHeight;
      x = 0;
      rowHeight = 0;
    }
    if (band->control_)
      band->control_->SetBounds(
          x + TCoolBand::GripWidth, rowTop,
          std::max(band->width_ - TCoolBand::GripWidth - TCoolBand::EndMargin, 0), band->Height());
    rowHeight = std::max(rowHeight, band->Height());
    x += band->width_;
  }
  // The sum does not read the bar's own height, so a layout repeated through SetHeight gives the
  // same value: 25 + 25 + 4 = 54 for two default rows. Without bands the height stays.
  if (autoSize_ && !bands_.empty()) SetHeight(rowTop + rowHeight + BorderHeight);
}

void TCoolBar::Notification(TComponent* component, TOperation operation) {
  TWinControl::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  for (const auto& band : bands_)
    if (band->control_ && component == band->control_) band->control_ = nullptr;
}
