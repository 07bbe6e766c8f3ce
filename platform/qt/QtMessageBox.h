// The message box: the Windows flags as Qt buttons, icon and default
// button, and the button the user chose as the Windows answer.
#pragma once

#include <string>
#include <vector>

class QWidget;

// The answers (IDOK, IDYES...) of the box's buttons, in their order.
std::vector<int> MessageBoxButtons(int flags);
// Shows the box modally over `parent` and returns the chosen answer; closing
// the box another way gives the answer of its Cancel or No button, or OK.
int ShowQtMessageBox(const std::string& text, const std::string& caption, int flags,
                     QWidget* parent);
