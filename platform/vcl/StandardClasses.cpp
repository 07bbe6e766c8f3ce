#include "platform/vcl/StandardClasses.h"

#include "platform/vcl/Forms.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/SaveDialog.h"

std::vector<const TClass*> StandardComponentClasses() {
  return {
      TForm::StaticClass(),     TMainMenu::StaticClass(),  TPopupMenu::StaticClass(),
      TMenuItem::StaticClass(), TImageList::StaticClass(), TSaveDialog::StaticClass(),
  };
}
