/*
 * Gives windows a modal flag that lives from FormCreate to FormDestroy and centres them on each
 * FormShow.
 */
#include "shell/wnBase.h"

#include "platform/vcl/Published.h"
#include "platform/vcl/Screen.h"

QS_IMPLEMENT_COMPONENT(TfrmBase, TForm, TfrmBase::RegisterPublished(c))

void TfrmBase::RegisterPublished(TClass* c) {
  QS_PUBLISH_METHOD(c, TfrmBase, FormCreate);
  QS_PUBLISH_METHOD(c, TfrmBase, FormDestroy);
  QS_PUBLISH_METHOD(c, TfrmBase, FormShow);
}

void TfrmBase::FormCreate(TObject*) { FModalFlag = std::make_unique<uint8_t>(1); }

void TfrmBase::FormDestroy(TObject*) { FModalFlag.reset(); }

void TfrmBase::FormShow(TObject*) { CenterForm(this); }

void CenterForm(TForm* Form) {
  // C++ integer division truncates toward zero, as the component library's
  // div does.
  Form->SetTop((Screen->Height() - Form->Height()) / 2);
  // A form wider than the screen gets a negative Left: 800 - 1001 = -201 gives -100, not -101.
  Form->SetLeft((Screen->Width() - Form->Width()) / 2);
}
