/*
 * Keeps a money value and the text shown for it in step. Values set in code are rounded to the
 * decimals, checked against the limits and shown formatted, all through Store. Typed text takes
 * its own path through UserType, which keeps the text exactly as typed and runs OnChange. Focus
 * changes switch between the plain and the grouped text without touching the value.
 */
#include "platform/numedit/PBNumEdit.h"

#include <cmath>

#include "platform/numedit/NumEntry.h"
#include "platform/rtl/Exceptions.h"
#include "platform/rtl/FloatText.h"
#include "platform/rtl/Text.h"
#include "platform/vcl/Published.h"
#include "platform/vcl/StandardIdents.h"

QS_ENUM_IDENTS(TNumberFormat, false, {"nfStandard", nfStandard}, {"nfThousands", nfThousands});

QS_IMPLEMENT_COMPONENT(TPBNumEdit, TWinControl, TPBNumEdit::RegisterPublished(c))

namespace {
constexpr int kMaxDecimals = 4;

// "0", "0.00", or with thousands separators "#,##0.00".
std::string Mask(int decimals, bool thousands) {
  // With 2 decimals and separators, 1234.5 shows as "1,234.50"; with 0 decimals the mask has no
  // point at all.
  std::string mask = thousands ? "#,##0" : "0";
  if (decimals > 0) mask += "." + std::string(static_cast<size_t>(decimals), '0');
  return mask;
}
}  // namespace

void TPBNumEdit::RegisterPublished(TClass* c) {
  PublishProperty(c, "Decimals", &TPBNumEdit::SetDecimals);
  PublishProperty(c, "MinValue", &TPBNumEdit::SetMinValue);
  PublishProperty(c, "MaxValue", &TPBNumEdit::SetMaxValue);
  PublishProperty(c, "NumberFormat", &TPBNumEdit::SetNumberFormat);
  PublishProperty(c, "Alignment", &TPBNumEdit::SetAlignment);
  PublishProperty(c, "ReadOnly", &TPBNumEdit::SetReadOnly);
  PublishProperty(c, "MaxLength", &TPBNumEdit::SetMaxLength);
  // A number, or the value's text.
  c->RegisterProperty("Value", [](TObject* instance, const TPropValue& value) {
    auto* edit = static_cast<TPBNumEdit*>(instance);
    // Text goes to the money parser directly, without a detour through a double.
    if (value.Kind == TPropValue::TKind::String)
      edit->SetValue(value.Text);
    else
      edit->SetAsFloat(value.AsFloat());
  });
  PublishEvent(c, "OnChange", &TPBNumEdit::OnChange);
}

TPBNumEdit::TPBNumEdit(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetColor(clWindow);
  SetBounds(0, 0, 121, 21);
  // ShowText calls the base SetText; this class's own SetText would parse the text as a new value.
  ShowText(Value());
}

std::string TPBNumEdit::Value() const { return FormatFloat(Mask(decimals_, false), value_); }

std::string TPBNumEdit::FormattedText() const {
  // Separators are left out while the box has the focus, so a value set in code then matches what
  // DoEnter shows.
  const bool thousands = numberFormat_ == nfThousands && !Focused();
  return FormatFloat(Mask(decimals_, thousands), value_);
}

bool TPBNumEdit::WithinLimits(Currency value) const {
  // Equal or reversed limits switch the check off. Otherwise both ends belong to the range: with 0
  // and 100, 100 passes and 100.01 does not.
  if (!(minValue_ < maxValue_)) return true;
  const double number = value.ToDouble();
  return number >= minValue_ && number <= maxValue_;
}

Currency TPBNumEdit::Rounded(Currency value) const {
  // Rounding goes through the text, so the stored value is exactly the number that Value shows:
  // 12.3456 with 2 decimals becomes "12.35" and then 12.35.
  return StrToCurr(FormatFloat(Mask(decimals_, false), value));
}

void TPBNumEdit::Store(Currency value) {
  // The check comes before the assignment, so a refused value leaves both the number and the shown
  // text as they were.
  if (!WithinLimits(value))
    throw EConvertError(FloatToStr(value.ToDouble()) + " is not within the range " +
                        FloatToStr(minValue_) + ".." + FloatToStr(maxValue_));
  value_ = value;
  ShowText(FormattedText());
}

void TPBNumEdit::SetValue(const std::string& text) {
  Currency value;
  if (!TryStrToCurr(text, value) && !Trim(text).empty())
    throw EConvertError("'" + text + "' is not a valid floating point value");
  Store(Rounded(value));
}

void TPBNumEdit::SetAsCurrency(Currency value) { Store(Rounded(value)); }

void TPBNumEdit::SetAsFloat(double value) {
  // Infinities and NaN have no decimal text to convert, so they are refused before formatting.
  if (!std::isfinite(value))
    throw EConvertError(FloatToStr(value) + " is not a valid floating point value");
  Store(StrToCurr(FormatFloat(Mask(decimals_, false), value)));
}

void TPBNumEdit::SetDecimals(int decimals) {
  if (decimals < 0 || decimals > kMaxDecimals)
    throw EInvalidOperation("Decimals must lie between 0 and 4, not " + std::to_string(decimals));
  if (decimals == decimals_) return;
  decimals_ = decimals;
  // Digits dropped here are gone: 12.3456 set to 2 decimals and back to 4 gives 12.3500.
  value_ = Rounded(value_);
  ShowText(FormattedText());
}

void TPBNumEdit::SetNumberFormat(TNumberFormat format) {
  if (format == numberFormat_) return;
  numberFormat_ = format;
  ShowText(FormattedText());
}

void TPBNumEdit::SetAlignment(TAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  Changed(TPeerAspect::Style);
}

void TPBNumEdit::SetReadOnly(bool readOnly) {
  if (readOnly == readOnly_) return;
  readOnly_ = readOnly;
  Changed(TPeerAspect::ReadOnly);
}

void TPBNumEdit::UserType(const std::string& text) {
  Currency value;
  // The order matters: WithinLimits needs the value that ParseNumEntry has just filled in. No
  // rounding follows, because the parser already refuses surplus decimals.
  const bool accepted = AcceptsUserInput() && !readOnly_ &&
                        (maxLength_ <= 0 || text.size() <= static_cast<size_t>(maxLength_)) &&
                        ParseNumEntry(text, decimals_, value) && WithinLimits(value);
  if (!accepted) {
    // The peer shows what the user typed; it reads the kept text back.
    Changed(TPeerAspect::Text);
    return;
  }
  // The value and the text are both in place before OnChange runs, so a handler reads the new
  // state. Typing "12.5" leaves that text in the box while Value gives "12.50".
  value_ = value;
  if (text == Text()) return;
  ShowText(text);
  if (OnChange) OnChange(this);
}

void TPBNumEdit::DoEnter() {
  // The plain text is set before the base class handles the entry.
  ShowText(Value());
  TWinControl::DoEnter();
}

void TPBNumEdit::DoExit() {
  // The mask is chosen here without asking Focused(), so the result does not depend on whether the
  // focus counts as gone yet.
  ShowText(FormatFloat(Mask(decimals_, numberFormat_ == nfThousands), value_));
  TWinControl::DoExit();
}
