/*
 * Implements the push buttons' clicks and kinds. A click first hands the button's modal result to
 * its form and then runs the ordinary click, and a bitmap button takes that modal result from its
 * kind.
 */
#include "platform/vcl/Buttons.h"

#include "platform/vcl/StandardIdents.h"

QS_ENUM_IDENTS(TBitBtnKind, false, {"bkCustom", bkCustom}, {"bkOK", bkOK}, {"bkCancel", bkCancel},
               {"bkHelp", bkHelp}, {"bkYes", bkYes}, {"bkNo", bkNo}, {"bkClose", bkClose},
               {"bkAbort", bkAbort}, {"bkRetry", bkRetry}, {"bkIgnore", bkIgnore},
               {"bkAll", bkAll});

QS_IMPLEMENT_COMPONENT(TButton, TWinControl, TButton::RegisterPublished(c))
QS_IMPLEMENT_COMPONENT(TBitBtn, TButton, TBitBtn::RegisterPublished(c))

void TButton::RegisterPublished(TClass* c) {
  PublishProperty(c, "ModalResult", &TButton::SetModalResult);
}

TButton::TButton(TComponent* owner) : TWinControl(owner) {
  SetTabStop(true);
  SetBounds(0, 0, 75, 25);
}

void TButton::Click() {
  // The result is stored before the click handler runs, so a handler finds it on the form and can
  // still replace it.
  if (TCustomForm* form = ParentForm(); form && modalResult_ != mrNone)
    form->SetModalResult(modalResult_);
  TWinControl::Click();
}

void TBitBtn::RegisterPublished(TClass* c) {
  PublishProperty(c, "Kind", &TBitBtn::SetKind);
  PublishProperty(c, "GlyphName", &TBitBtn::SetGlyphName);
}

void TBitBtn::SetKind(TBitBtnKind kind) {
  // Indexed by TBitBtnKind, so the entries must keep the enum's order: bkYes is 4 and picks mrYes.
  static const TModalResult kResults[] = {mrNone, mrOk,    mrCancel, mrNone,   mrYes, mrNo,
                                          mrNone, mrAbort, mrRetry,  mrIgnore, 8};
  kind_ = kind;
  // Overwrites any ModalResult set earlier; bkCustom puts it back to mrNone.
  SetModalResult(kResults[kind]);
  Changed(TPeerAspect::Style);
}

void TBitBtn::SetGlyphName(const std::string& name) {
  if (name == glyphName_) return;
  glyphName_ = name;
  Changed(TPeerAspect::ImageIndex);
}
