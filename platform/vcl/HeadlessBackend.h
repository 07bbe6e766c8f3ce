// The backend of tests and headless runs: no peers, a screen of fixed size,
// and scripted answers. Message boxes take the scripted answers in order
// (the box's default button when none is left) and are all recorded; a modal
// form runs the next scripted driver, which acts on the form as a user would
// and must end the loop (set ModalResult or close the form): a modal form with
// no driver left, or one its driver leaves open, raises EInvalidOperation.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/vcl/Backend.h"

struct TShownMessageBox {
  std::string Text;
  std::string Caption;
  int Flags = 0;
  int Answer = 0;
};

struct TShownSaveDialog {
  std::string Filter;
  std::optional<std::string> Answer;  // the confirmed name; none: cancelled
};

using TModalDriver = std::function<void(TCustomForm& form)>;

class THeadlessBackend : public TBackend {
 public:
  explicit THeadlessBackend(int screenWidth = 1024, int screenHeight = 768);

  // Scripting.
  void PushModalDriver(TModalDriver driver) { drivers_.push_back(std::move(driver)); }
  void PushMessageBoxAnswer(int answer) { answers_.push_back(answer); }
  void PushSaveDialogAnswer(std::optional<std::string> fileName) {
    saveAnswers_.push_back(std::move(fileName));
  }
  int PendingModalDrivers() const { return static_cast<int>(drivers_.size()); }

  // What was shown.
  const std::vector<TShownMessageBox>& MessageBoxes() const { return messageBoxes_; }
  const std::vector<TShownSaveDialog>& SaveDialogs() const { return saveDialogs_; }
  // Every cursor set, in order.
  const std::vector<TCursor>& Cursors() const { return cursors_; }

  std::unique_ptr<TControlPeer> CreatePeer(TComponent& component) override { return nullptr; }
  void RunModalLoop(TCustomForm& form) override;
  int MessageBox(const std::string& text, const std::string& caption, int flags) override;
  bool ExecuteSaveDialog(TSaveDialog& dialog) override;
  void SetCursor(TCursor cursor) override { cursors_.push_back(cursor); }
  void ProcessMessages() override {}
  void WakeUp() override {}
  int ScreenWidth() const override { return screenWidth_; }
  int ScreenHeight() const override { return screenHeight_; }

 private:
  int screenWidth_;
  int screenHeight_;
  std::deque<TModalDriver> drivers_;
  std::deque<int> answers_;
  std::deque<std::optional<std::string>> saveAnswers_;
  std::vector<TShownMessageBox> messageBoxes_;
  std::vector<TShownSaveDialog> saveDialogs_;
  std::vector<TCursor> cursors_;
};
