/*
 * Makes a label's properties settable from a form resource and passes on changes of its look. The
 * setters here ignore an equal value; otherwise they store it first and then call Changed with the
 * Style aspect.
 */
#include "platform/vcl/Label.h"

#include "platform/vcl/StandardIdents.h"

// These are the identifiers under which a resource can name a layout.
QS_ENUM_IDENTS(TTextLayout, false, {"tlTop", tlTop}, {"tlCenter", tlCenter},
               {"tlBottom", tlBottom});

QS_IMPLEMENT_COMPONENT(TLabel, TGraphicControl, TLabel::RegisterPublished(c))

void TLabel::RegisterPublished(TClass* c) {
  PublishProperty(c, "Alignment", &TLabel::SetAlignment);
  PublishProperty(c, "Layout", &TLabel::SetLayout);
  PublishProperty(c, "AutoSize", &TLabel::SetAutoSize);
  PublishProperty(c, "Transparent", &TLabel::SetTransparent);
  PublishProperty(c, "WordWrap", &TLabel::SetWordWrap);
}

// Set at construction, so it is a starting value that a later property write can still replace.
TLabel::TLabel(TComponent* owner) : TGraphicControl(owner) { SetParentColor(true); }

void TLabel::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(TPeerAspect::Style);
}

void TLabel::SetLayout(TTextLayout layout) {
  if (layout == layout_) return;
  layout_ = layout;
  Changed(TPeerAspect::Style);
}

void TLabel::SetTransparent(bool value) {
  if (value == transparent_) return;
  transparent_ = value;
  Changed(TPeerAspect::Style);
}

void TLabel::SetWordWrap(bool value) {
  if (value == wordWrap_) return;
  wordWrap_ = value;
  Changed(TPeerAspect::Style);
}
