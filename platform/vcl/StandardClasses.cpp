/*
 * Lists the component classes a form resource may name, as pointers to their class objects.
 */
#include "platform/vcl/StandardClasses.h"

#include "platform/vcl/Buttons.h"
#include "platform/vcl/CheckBoxes.h"
#include "platform/vcl/ComboBox.h"
#include "platform/vcl/CoolBar.h"
#include "platform/vcl/Edit.h"
#include "platform/vcl/ImageList.h"
#include "platform/vcl/Label.h"
#include "platform/vcl/Menus.h"
#include "platform/vcl/Panel.h"
#include "platform/vcl/SaveDialog.h"
#include "platform/vcl/Splitter.h"
#include "platform/vcl/ToolBar.h"

// Builds a new vector on each call, so a caller may change its copy without affecting others. A
// further class becomes part of the list by including its header above and adding its
// StaticClass() here.
std::vector<const TClass*> StandardComponentClasses() {
  return {
      TForm::StaticClass(),     TPanel::StaticClass(),       TLabel::StaticClass(),
      TEdit::StaticClass(),     TButton::StaticClass(),      TBitBtn::StaticClass(),
      TCheckBox::StaticClass(), TRadioButton::StaticClass(), TComboBox::StaticClass(),
      TToolBar::StaticClass(),  TToolButton::StaticClass(),  TCoolBar::StaticClass(),
      TSplitter::StaticClass(), TMainMenu::StaticClass(),    TPopupMenu::StaticClass(),
      TMenuItem::StaticClass(), TImageList::StaticClass(),   TSaveDialog::StaticClass(),
  };
}
