// The save dialog: asks the user for a file name to write. The backend
// shows it (the headless backend answers from its script).
#pragma once

#include <string>

#include "platform/vcl/Components.h"

class TSaveDialog : public TComponent {
  QS_CLASS(TSaveDialog, TComponent)

 public:
  using TComponent::TComponent;

  // "Description (*.ext)|*.ext|..." pairs.
  const std::string& Filter() const { return filter_; }
  void SetFilter(const std::string& filter) { filter_ = filter; }
  const std::string& FileName() const { return fileName_; }
  void SetFileName(const std::string& name) { fileName_ = name; }
  const std::string& DefaultExt() const { return defaultExt_; }
  void SetDefaultExt(const std::string& ext) { defaultExt_ = ext; }
  const std::string& InitialDir() const { return initialDir_; }
  void SetInitialDir(const std::string& dir) { initialDir_ = dir; }
  const std::string& Title() const { return title_; }
  void SetTitle(const std::string& title) { title_ = title; }

  // Shows the dialog; True when the user confirmed a name (then in
  // FileName), False when cancelled.
  bool Execute();

 private:
  std::string filter_;
  std::string fileName_;
  std::string defaultExt_;
  std::string initialDir_;
  std::string title_;
};
