/*
 * Keeps a panel's bevel, border and caption settings and derives from them the area left for its
 * children. Each setter ignores an unchanged value, stores a new one and only then reports it,
 * because the peer reads the value back through the getters. Settings that alter the client area
 * also go through StyleChanged, which lays the children out again.
 */
#include "platform/vcl/Panel.h"

#include "platform/vcl/FormIdents.h"
#include "platform/vcl/StandardIdents.h"

QS_ENUM_IDENTS(TBevelCut, false, {"bvNone", bvNone}, {"bvLowered", bvLowered},
               {"bvRaised", bvRaised}, {"bvSpace", bvSpace});

QS_IMPLEMENT_COMPONENT(TPanel, TWinControl, TPanel::RegisterPublished(c))

void TPanel::RegisterPublished(TClass* c) {
  PublishProperty(c, "BevelInner", &TPanel::SetBevelInner);
  PublishProperty(c, "BevelOuter", &TPanel::SetBevelOuter);
  PublishProperty(c, "BevelWidth", &TPanel::SetBevelWidth);
  PublishProperty(c, "BorderWidth", &TPanel::SetBorderWidth);
  PublishProperty(c, "BorderStyle", &TPanel::SetBorderStyle);
  PublishProperty(c, "Alignment", &TPanel::SetAlignment);
}

TPanel::TPanel(TComponent* owner) : TWinControl(owner) { SetBounds(0, 0, 185, 41); }

TRect TPanel::ClientRect() const {
  // Each bevel other than bvNone takes the full bevel width, bvSpace included.
  const int bevels =
      (bevelInner_ != bvNone ? bevelWidth_ : 0) + (bevelOuter_ != bvNone ? bevelWidth_ : 0);
  // With the default settings only the outer bevel counts, so the inset is 1 and a 185 by 41 panel
  // gives {1, 1, 184, 40}.
  const int inset = bevels + borderWidth_ + (borderStyle_ == bsSingle ? 1 : 0);
  return {inset, inset, Width() - inset, Height() - inset};
}

void TPanel::StyleChanged() {
  Changed(TPeerAspect::Style);
  // ClientRect depends on the value just stored, so aligned children would keep their old places
  // without this.
  Realign();
}

void TPanel::SetBevelInner(TBevelCut cut) {
  if (cut == bevelInner_) return;
  bevelInner_ = cut;
  StyleChanged();
}

void TPanel::SetBevelOuter(TBevelCut cut) {
  if (cut == bevelOuter_) return;
  bevelOuter_ = cut;
  StyleChanged();
}

void TPanel::SetBevelWidth(int width) {
  if (width == bevelWidth_) return;
  bevelWidth_ = width;
  StyleChanged();
}

void TPanel::SetBorderWidth(int width) {
  if (width == borderWidth_) return;
  borderWidth_ = width;
  StyleChanged();
}

void TPanel::SetBorderStyle(TFormBorderStyle style) {
  if (style == borderStyle_) return;
  borderStyle_ = style;
  StyleChanged();
}

void TPanel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  // The alignment does not enter into ClientRect, so the children need no realigning.
  Changed(TPeerAspect::Style);
}
