/*
 * Publishes the dialog's settings to form resources and leaves showing it to the application's
 * backend, which receives the dialog itself and so can read them through its getters.
 */
#include "platform/vcl/SaveDialog.h"

#include "platform/vcl/Application.h"

#include "platform/vcl/Published.h"

QS_IMPLEMENT_COMPONENT(TSaveDialog, TComponent, {
  PublishProperty(c, "Filter", &TSaveDialog::SetFilter);
  PublishProperty(c, "FileName", &TSaveDialog::SetFileName);
  PublishProperty(c, "DefaultExt", &TSaveDialog::SetDefaultExt);
  PublishProperty(c, "InitialDir", &TSaveDialog::SetInitialDir);
  PublishProperty(c, "Title", &TSaveDialog::SetTitle);
})

bool TSaveDialog::Execute() { return Application->Backend().ExecuteSaveDialog(*this); }
