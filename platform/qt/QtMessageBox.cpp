/*
 * Shows a Windows-style message box through QMessageBox and translates in both directions. Masks
 * split the flags into an icon and an ordered list of answers, and each answer becomes one button.
 * After the modal loop the clicked button is turned back into its answer by its position.
 */
#include "platform/qt/QtMessageBox.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/qt/QtText.h"
#include "platform/vcl/MessageBoxes.h"

namespace {
struct TButtonKind {
  int answer;
  QMessageBox::StandardButton button;
  const char* caption;
};

// KindOf falls back to the first entry, so OK must stay there. The captions are UTF-8, and the
// letter after & is the button's access key.
constexpr TButtonKind kButtonKinds[] = {
    {IDOK, QMessageBox::Ok, "确定"},
    {IDCANCEL, QMessageBox::Cancel, "取消"},
    {IDABORT, QMessageBox::Abort, "中止(&A)"},
    {IDRETRY, QMessageBox::Retry, "重试(&R)"},
    {IDIGNORE, QMessageBox::Ignore, "忽略(&I)"},
    {IDYES, QMessageBox::Yes, "是(&Y)"},
    {IDNO, QMessageBox::No, "否(&N)"},
};

const TButtonKind& KindOf(int answer) {
  for (const TButtonKind& kind : kButtonKinds)
    if (kind.answer == answer) return kind;
  return kButtonKinds[0];
}

QMessageBox::Icon IconOf(int flags) {
  // The icon is a number within the mask, not a set of single bits: the Windows warning value 0x30
  // contains the bits of error 0x10 and question 0x20, so it is compared whole.
  switch (flags & MB_ICON_MASK) {
    case MB_ICONERROR:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONWARNING:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

// What closing the box without a button means.
int EscapeAnswer(const std::vector<int>& answers) {
  // The order sets the priority: Yes, No, Cancel gives Cancel, while Yes, No gives No. A lone OK
  // answers itself. Abort, Retry, Ignore has neither and gives IDCANCEL, which matches no button,
  // so none is set as the escape button below.
  for (int answer : {IDCANCEL, IDNO})
    for (int present : answers)
      if (present == answer) return answer;
  return answers.size() == 1 ? answers.front() : IDCANCEL;
}
}  // namespace

std::vector<int> MessageBoxButtons(int flags) {
  switch (flags & MB_BUTTONS_MASK) {
    case MB_OKCANCEL:
      return {IDOK, IDCANCEL};
    case MB_ABORTRETRYIGNORE:
      return {IDABORT, IDRETRY, IDIGNORE};
    case MB_YESNOCANCEL:
      return {IDYES, IDNO, IDCANCEL};
    case MB_YESNO:
      return {IDYES, IDNO};
    case MB_RETRYCANCEL:
      return {IDRETRY, IDCANCEL};
    // Any other value gets a single OK, so the list is never empty.
    default:
      return {IDOK};
  }
}

int ShowQtMessageBox(const std::string& text, const std::string& caption, int flags,
                     QWidget* parent) {
  QMessageBox box(IconOf(flags), ToQString(caption), ToQString(text), QMessageBox::NoButton,
                  parent);
  const std::vector<int> answers = MessageBoxButtons(flags);
  // Runs parallel to answers: buttons[i] stands for answers[i], so both must be filled in the same
  // order.
  std::vector<QAbstractButton*> buttons;
  for (int answer : answers) {
    const TButtonKind& kind = KindOf(answer);
    QPushButton* button = box.addButton(kind.button);
    button->setText(QString::fromUtf8(kind.caption));
    buttons.push_back(button);
  }
  const int answerOfDefault = DefaultMessageBoxAnswer(flags);
  for (size_t i = 0; i < answers.size(); ++i)
    if (answers[i] == answerOfDefault) box.setDefaultButton(static_cast<QPushButton*>(buttons[i]));
  const int escape = EscapeAnswer(answers);
  for (size_t i = 0; i < answers.size(); ++i)
    if (answers[i] == escape) box.setEscapeButton(buttons[i]);
  box.exec();
  for (size_t i = 0; i < buttons.size(); ++i)
    if (box.clickedButton() == buttons[i]) return answers[i];
  // Reached when the box reports none of these buttons as clicked.
  return escape;
}
