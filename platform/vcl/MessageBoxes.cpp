/*
 * Finds which answer Enter gives on a message box by looking up its button set and default-button
 * position in a table.
 */
#include "platform/vcl/MessageBoxes.h"

int DefaultMessageBoxAnswer(int flags) {
  // Rows follow the MB_OK to MB_RETRYCANCEL values; shorter sets repeat their last button to fill
  // three positions.
  static const int kButtons[][3] = {
      {IDOK, IDOK, IDOK},      {IDOK, IDCANCEL, IDCANCEL}, {IDABORT, IDRETRY, IDIGNORE},
      {IDYES, IDNO, IDCANCEL}, {IDYES, IDNO, IDNO},        {IDRETRY, IDCANCEL, IDCANCEL},
  };
  const int buttons = flags & MB_BUTTONS_MASK;
  // MB_YESNO | MB_DEFBUTTON2 is 0x104: row 4, position 1, so IDNO. A position of 3 wraps to the
  // first button.
  const int position = ((flags & MB_DEFBUTTON_MASK) >> 8) % 3;
  if (buttons >= static_cast<int>(sizeof kButtons / sizeof kButtons[0])) return IDOK;
  return kButtons[buttons][position];
}
