// TfrmBsDialog: the base of the modal dialogs. Enter moves the focus to the
// next control and Esc cancels (form resource TfrmBsDialog: KeyPreview, the
// key handlers bound by name).
#pragma once

#include <cstdint>

#include "shell/wnBase.h"

class TfrmBsDialog : public TfrmBase {
  QS_CLASS(TfrmBsDialog, TfrmBase)

 public:
  using TfrmBase::TfrmBase;
  static void RegisterPublished(TClass* c);

  // Published handlers, bound by the form resource.
  // TfrmBase.FormCreate, then Enter acts as Tab.
  void FormCreate(TObject* Sender);
  // Enter (#13) becomes #10 and the focus moves to the next control.
  void FormKeyPress(TObject* Sender, char& Key);
  // Esc sets ModalResult to mrCancel, whatever the shift state.
  void FormKeyDown(TObject* Sender, uint16_t& Key, TShiftState Shift);

  bool FEnterAsTab = false;
};
