// TPBNumEdit: an edit box for one decimal number.
//
// The value is exact money (Currency) kept with Decimals decimals; Value
// gives it as text ("12.50"). The box shows the value formatted, with
// thousands separators under nfThousands, except while the user types,
// when it shows the accepted typed text; it is formatted again when the
// focus leaves. Typed text that is no number, has more decimals than
// Decimals, is longer than MaxLength or lies outside MinValue..MaxValue is
// refused: the value and the text stay as they were (ParseNumEntry).
//
// User input (the peer reports it only through these):
//   UserType(text)   the user changed the box's text to `text` (OnChange
//                    when it was accepted and the text changed)
//   focus changes through the form (TCustomForm::UserFocus): OnEnter, and
//   OnExit after the text was formatted again
// Values set in code run no OnChange.
#pragma once

#include <string>

#include "platform/rtl/Currency.h"
#include "platform/vcl/Controls.h"

enum TNumberFormat { nfStandard, nfThousands };

class TPBNumEdit : public TWinControl {
  QS_CLASS(TPBNumEdit, TWinControl)

 public:
  explicit TPBNumEdit(TComponent* owner);
  static void RegisterPublished(TClass* c);

  // The value with Decimals decimals, point, no separators: "12.50".
  std::string Value() const;
  // Code sets round to Decimals; a blank text is 0. A text that is no number
  // raises EConvertError, a value outside MinValue..MaxValue EConvertError
  // too; the value then stays.
  void SetValue(const std::string& text);
  Currency AsCurrency() const { return value_; }
  void SetAsCurrency(Currency value);
  double AsFloat() const { return value_.ToDouble(); }
  void SetAsFloat(double value);

  // 0 to 4 (the money type's precision); EInvalidOperation otherwise. The
  // value is rounded to the new count.
  int Decimals() const { return decimals_; }
  void SetDecimals(int decimals);
  // The limits hold while MinValue < MaxValue; both 0 (the default) means
  // no limits.
  double MinValue() const { return minValue_; }
  void SetMinValue(double value) { minValue_ = value; }
  double MaxValue() const { return maxValue_; }
  void SetMaxValue(double value) { maxValue_ = value; }
  TNumberFormat NumberFormat() const { return numberFormat_; }
  void SetNumberFormat(TNumberFormat format);
  TAlignment Alignment() const { return alignment_; }
  void SetAlignment(TAlignment alignment);
  bool ReadOnly() const { return readOnly_; }
  void SetReadOnly(bool readOnly);
  // The longest text the user may type; 0 for no limit.
  int MaxLength() const { return maxLength_; }
  void SetMaxLength(int length) { maxLength_ = length; }

  // Text set in code is a value set in code (SetValue).
  void SetText(const std::string& text) override { SetValue(text); }

  void UserType(const std::string& text);

  void DoEnter() override;
  void DoExit() override;

  TNotifyEvent OnChange;

 private:
  // The value rounded to Decimals; EConvertError outside the limits.
  Currency Rounded(Currency value) const;
  bool WithinLimits(Currency value) const;
  std::string FormattedText() const;
  void ShowText(const std::string& text) { TWinControl::SetText(text); }
  void Store(Currency value);

  Currency value_;
  int decimals_ = 2;
  double minValue_ = 0.0;
  double maxValue_ = 0.0;
  TNumberFormat numberFormat_ = nfStandard;
  TAlignment alignment_ = taRightJustify;
  bool readOnly_ = false;
  int maxLength_ = 0;
};
