/*
 * Gives dialogs keyboard handling: Enter steps through the controls while FEnterAsTab is set, and
 * Esc ends the dialog as cancelled.
 */
#include "shell/wnBsDialog.h"

#include "platform/vcl/Published.h"

QS_IMPLEMENT_COMPONENT(TfrmBsDialog, TfrmBase, TfrmBsDialog::RegisterPublished(c))

void TfrmBsDialog::RegisterPublished(TClass* c) {
  QS_PUBLISH_METHOD(c, TfrmBsDialog, FormCreate);
  QS_PUBLISH_METHOD(c, TfrmBsDialog, FormKeyPress);
  QS_PUBLISH_METHOD(c, TfrmBsDialog, FormKeyDown);
}

void TfrmBsDialog::FormCreate(TObject* Sender) {
  TfrmBase::FormCreate(Sender);
  FEnterAsTab = true;
}

void TfrmBsDialog::FormKeyPress(TObject*, char& Key) {
  if (Key != '\r' || !FEnterAsTab) return;
  // Replaces the character before the focus moves; with FEnterAsTab false, Enter passes through
  // unchanged.
  Key = '\n';
  Perform(WM_NEXTDLGCTL, 0, 0);
}

void TfrmBsDialog::FormKeyDown(TObject*, uint16_t& Key, TShiftState) {
  if (Key == VK_ESCAPE) SetModalResult(mrCancel);
}
