#include "platform/vcl/SaveDialog.h"

#include "platform/vcl/Application.h"

QS_IMPLEMENT_COMPONENT(TSaveDialog, TComponent, {})

bool TSaveDialog::Execute() { return Application->Backend().ExecuteSaveDialog(*this); }
