// Push buttons. A button with a ModalResult gives it to its form when
// clicked, which ends the form's modal loop.
#pragma once

#include "platform/vcl/Forms.h"

class TButton : public TWinControl {
  QS_CLASS(TButton, TWinControl)

 public:
  explicit TButton(TComponent* owner);
  static void RegisterPublished(TClass* c);

  TModalResult ModalResult() const { return modalResult_; }
  void SetModalResult(TModalResult result) { modalResult_ = result; }

  void Click() override;

 private:
  TModalResult modalResult_ = mrNone;
};

// The kinds of a bitmap button; a kind other than bkCustom brings its modal
// result.
enum TBitBtnKind {
  bkCustom,
  bkOK,
  bkCancel,
  bkHelp,
  bkYes,
  bkNo,
  bkClose,
  bkAbort,
  bkRetry,
  bkIgnore,
  bkAll
};

// A button with a picture (named in its image list or by its kind).
class TBitBtn : public TButton {
  QS_CLASS(TBitBtn, TButton)

 public:
  using TButton::TButton;
  static void RegisterPublished(TClass* c);

  TBitBtnKind Kind() const { return kind_; }
  void SetKind(TBitBtnKind kind);
  // The standard icon the backend draws on the button; empty: none.
  const std::string& GlyphName() const { return glyphName_; }
  void SetGlyphName(const std::string& name);

 private:
  TBitBtnKind kind_ = bkCustom;
  std::string glyphName_;
};
