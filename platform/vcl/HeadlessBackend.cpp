/*
 * Stands in for the user by playing answers from queues filled beforehand. An entry leaves its
 * queue before it is used, so it serves once; message boxes and save dialogs are then logged with
 * the answer they got.
 */
#include "platform/vcl/HeadlessBackend.h"

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/SaveDialog.h"

namespace {
std::string Describe(const TCustomForm& form) {
  return form.Name().empty() ? form.ClassName() : form.Name() + ": " + form.ClassName();
}
}  // namespace

THeadlessBackend::THeadlessBackend(int screenWidth, int screenHeight)
    : screenWidth_(screenWidth), screenHeight_(screenHeight) {}

void THeadlessBackend::RunModalLoop(TCustomForm& form) {
  if (drivers_.empty())
    throw EInvalidOperation("Modal form " + Describe(form) + " shown with no modal driver");
  // Taken off the queue before it runs, so a driver that opens a second modal form gets the next
  // driver, not itself again.
  TModalDriver driver = std::move(drivers_.front());
  drivers_.pop_front();
  driver(form);
  // A terminated application ends the loop too, so an unset result is accepted then.
  if (form.ModalResult() == mrNone && !Application->Terminated())
    throw EInvalidOperation("The modal driver of form " + Describe(form) + " left it open");
}

int THeadlessBackend::MessageBox(const std::string& text, const std::string& caption, int flags) {
  int answer = DefaultMessageBoxAnswer(flags);
  if (!answers_.empty()) {
    answer = answers_.front();
    answers_.pop_front();
  }
  messageBoxes_.push_back({text, caption, flags, answer});
  return answer;
}

bool THeadlessBackend::ExecuteSaveDialog(TSaveDialog& dialog) {
  // Stays empty when the queue is, which counts as cancelled and leaves the dialog's file name
  // alone.
  std::optional<std::string> answer;
  if (!saveAnswers_.empty()) {
    answer = std::move(saveAnswers_.front());
    saveAnswers_.pop_front();
  }
  saveDialogs_.push_back({dialog.Filter(), answer});
  if (answer) dialog.SetFileName(*answer);
  return answer.has_value();
}
