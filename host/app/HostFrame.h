// The host's MDI frame window: the menu 系统 (open the quota window again,
// exit) and 帮助 (about the plug-in). The plug-in's window is a maximised
// child inside it, its menu merged into the frame's menu bar.
#pragma once

#include <string>

#include "platform/vcl/Forms.h"

class THostPlugIn;
class THostSession;
class TMenuItem;

class THostFrame {
 public:
  static constexpr const char* kPlugInWindowClass = "TbfrmQuotaScoper";

  THostFrame(THostPlugIn& plugIn, THostSession& session);
  ~THostFrame();
  THostFrame(const THostFrame&) = delete;
  THostFrame& operator=(const THostFrame&) = delete;

  TForm* Form() const { return form_; }
  // Asks the plug-in for its window (again, once it was closed).
  void OpenPlugInWindow();
  // The plug-in's main window while it exists.
  TCustomForm* PlugInWindow() const;
  // The plug-in's module name, system name and description.
  std::string AboutText() const;

 private:
  TMenuItem* AddItem(TMenuItem* parent, const std::string& caption, TNotifyEvent onClick);

  THostPlugIn& plugIn_;
  THostSession& session_;
  TForm* form_;
};
