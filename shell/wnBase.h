// TfrmBase: the common base of the plug-in's windows. It fixes the font
// (form resource TfrmBase), carries the modal flag the window reference
// manager's after-create hook reads, and centres itself on the screen when
// shown.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/vcl/Forms.h"

class TfrmBase : public TForm {
  QS_CLASS(TfrmBase, TForm)

 public:
  using TForm::TForm;
  static void RegisterPublished(TClass* c);

  // Published handlers, bound by the form resource.
  // Allocates the modal-flag cell and writes 1 into it.
  void FormCreate(TObject* Sender);
  // Frees the modal-flag cell.
  void FormDestroy(TObject* Sender);
  // Centres the window on the screen.
  void FormShow(TObject* Sender);

  // The one-byte cell that holds 1 (show modally) or 0 (modelessly), from
  // the create event to the destroy event.
  std::unique_ptr<uint8_t> FModalFlag;
};

// Centres the form on the screen: Top first, then Left, each truncated
// toward zero.
void CenterForm(TForm* Form);
