/*
 * Holds a text box's text and runs its change event. UserType filters what the user entered and
 * hands it to SetText, which stores it and runs OnChange only for a real change outside loading.
 */
#include "platform/vcl/Edit.h"

#include "platform/vcl/StandardIdents.h"

QS_IMPLEMENT_COMPONENT(TEdit, TWinControl, TEdit::RegisterPublished(c))

namespace {
// The first `count` UTF-8 code points of the text.
std::string FirstCodePoints(const std::string& text, int count) {
  size_t at = 0;
  for (int n = 0; n < count && at < text.size(); ++n) {
    // Takes the lead byte; the loop below adds its continuation bytes (10xxxxxx), so a cut never
    // splits a code point.
    ++at;
    while (at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80) ++at;
  }
  return text.substr(0, at);
}
}  // namespace

void TEdit::RegisterPublished(TClass* c) {
  PublishProperty(c, "ReadOnly", &TEdit::SetReadOnly);
  PublishProperty(c, "MaxLength", &TEdit::SetMaxLength);
  PublishProperty(c, "Alignment", &TEdit::SetAlignment);
  PublishEvent(c, "OnChange", &TEdit::OnChange);
}

TEdit::TEdit(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
}

void TEdit::SetText(const std::string& text) {
  if (text == Text()) return;
  TWinControl::SetText(text);
  if (!HasState(csLoading) && OnChange) OnChange(this);
}

void TEdit::SetReadOnly(bool value) {
  if (value == readOnly_) return;
  readOnly_ = value;
  Changed(TPeerAspect::ReadOnly);
}

void TEdit::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(TPeerAspect::Style);
}

void TEdit::UserType(const std::string& text) {
  if (readOnly_ || !AcceptsUserInput()) {
    // The peer shows what the user tried; put the stored text back.
    Changed(TPeerAspect::Text);
    return;
  }
  const std::string accepted = maxLength_ > 0 ? FirstCodePoints(text, maxLength_) : text;
  // SetText returns early when the cut text equals the stored one, so the peer is refreshed here:
  // with MaxLength 3 and "abc" stored, "abcd" is cut back to "abc".
  if (accepted != text) Changed(TPeerAspect::Text);
  SetText(accepted);
}
