/*
 * Turns the base window into a modeless one: creation sets the inherited modal flag to 0, and
 * closing asks for the form to be freed.
 */
#include "shell/wnBsCld.h"

#include "platform/vcl/Published.h"

QS_IMPLEMENT_COMPONENT(TfrmBsCld, TfrmBase, TfrmBsCld::RegisterPublished(c))

void TfrmBsCld::RegisterPublished(TClass* c) {
  QS_PUBLISH_FIELD(c, TfrmBsCld, mnuChildMain);
  QS_PUBLISH_FIELD(c, TfrmBsCld, mitemOption);
  QS_PUBLISH_FIELD(c, TfrmBsCld, mitemDataVind);
  QS_PUBLISH_FIELD(c, TfrmBsCld, ctblChild);
  QS_PUBLISH_FIELD(c, TfrmBsCld, tblChildMain);
  QS_PUBLISH_METHOD(c, TfrmBsCld, FormCreate);
  QS_PUBLISH_METHOD(c, TfrmBsCld, FormClose);
}

void TfrmBsCld::FormCreate(TObject* Sender) {
  if (FormState().Contains(fsCreatedMDIChild)) ExcludeFormState(fsVisible);
  // Must precede the write below, since this call allocates the cell.
  TfrmBase::FormCreate(Sender);
  *FModalFlag = 0;
}

void TfrmBsCld::FormClose(TObject*, TCloseAction& Action) { Action = caFree; }
