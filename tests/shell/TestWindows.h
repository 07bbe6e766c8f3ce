// Small windows of the test's own, built on the base windows, with their form
// resources: a working window (TfrmTestChild) and a dialog with two edit boxes
// (TfrmTestDialog).
#pragma once

#include "platform/vcl/Edit.h"
#include "platform/vcl/FormResourceLoader.h"
#include "shell/wnBsCld.h"
#include "shell/wnBsDialog.h"

class TfrmTestChild : public TfrmBsCld {
  QS_CLASS(TfrmTestChild, TfrmBsCld)
 public:
  using TfrmBsCld::TfrmBsCld;
};

class TfrmTestDialog : public TfrmBsDialog {
  QS_CLASS(TfrmTestDialog, TfrmBsDialog)
 public:
  using TfrmBsDialog::TfrmBsDialog;
  static void RegisterPublished(TClass* c);
  TEdit* edtFirst = nullptr;
  TEdit* edtSecond = nullptr;
};

// The window unit of the test windows: registers them with the class registry.
void RegisterTestWindows();

// Makes the test windows' resources readable, beside the compiled-in ones,
// for its lifetime.
class TTestWindowResources {
 public:
  TTestWindowResources();
  ~TTestWindowResources();
  TTestWindowResources(const TTestWindowResources&) = delete;
  TTestWindowResources& operator=(const TTestWindowResources&) = delete;

 private:
  TFormResourceLookup previous_;
};
