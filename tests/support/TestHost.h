// A host for tests. It builds the host records in memory over a fresh test
// database (year, connection manager with "Def", user and unit item lists,
// system options, plug-in information, a notification object that records
// PlugInReleased) and has an application object of its own whose headless
// backend answers message boxes and runs modal forms from a script.
//
// While it lives, the process's Application and Screen are the host's, as in
// a host program, so that what the test does as the user (closing a window,
// which frees it through the application in force) reaches the host's
// objects. In-process, Show() calls the shell's ShowPlugInWindow; a test of
// the real library passes CallRecord() to the ShowPlugInWindow it got from
// dlsym. The destructor frees the host's application (and so every plug-in
// window it owns), then puts the process's Application and Screen back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "TestDatabase.h"
#include "TestHostItemList.h"
#include "TestHostNotify.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "platform/vcl/HeadlessBackend.h"
#include "platform/vcl/Screen.h"
#include "shell/HostRecords.h"

class TTestHost {
 public:
  static constexpr int kScreenWidth = 1024;
  static constexpr int kScreenHeight = 768;
  static constexpr int32_t kHandle = 4711;

  // Over a fresh test database, or the existing one at existingPath.
  explicit TTestHost(const std::string& provider = "SQLite", const std::string& existingPath = "");
  ~TTestHost();
  TTestHost(const TTestHost&) = delete;
  TTestHost& operator=(const TTestHost&) = delete;

  // ShowPlugInWindow of the shell linked into the test.
  int32_t Show(const char* className);
  // The live window the host's application owns of that class (ASCII case
  // ignored), or nullptr; works for the real library's windows too.
  TCustomForm* Window(const std::string& className) const;
  // Runs the host's message processing: deferred frees of closed windows.
  void ProcessMessages() { application_->ProcessMessages(); }

  TPlugInCallRecord* CallRecord() { return &callRecord_; }
  TTestDatabase& Database() { return database_; }
  TApplication* HostApplication() const { return application_; }
  TScreen* HostScreen() const { return screen_; }
  // The scripted answers and what was shown.
  THeadlessBackend& Backend() const { return *backend_; }
  // The message boxes shown since the last call.
  std::vector<TShownMessageBox> TakeMessageBoxes();
  TTestHostNotify& Notify() { return notify_; }
  TPlugInInfo& Info() { return info_; }
  // Item 0 user id, item 7 bureau id.
  TTestHostItemList& UserInfo() { return userInfo_; }
  // Item 0 unit code, 3 unit name, 4 unit class.
  TTestHostItemList& UnitInfo() { return unitInfo_; }
  TSysOptions& Options() { return options_; }
  // Sets a string option (ConfirmDeleteFlag, PleaFlag, StatusFlag, BureauFlag).
  void SetOption(TCountedText TSysOptions::*option, const std::string& value);
  // Without a notification object, as a host that wants no release notice.
  void DropNotify() { callRecord_.HostNotify = nullptr; }

 private:
  TTestDatabase database_;
  TApplication* application_;
  THeadlessBackend* backend_;
  size_t messageBoxesTaken_ = 0;
  TScreen* screen_;
  TApplication* savedApplication_;
  TScreen* savedScreen_;
  TTestHostItemList userInfo_;
  TTestHostItemList unitInfo_;
  TSysOptions options_{};
  TPlugInInfo info_{};
  TTestHostNotify notify_;
  TPlugInCallRecord callRecord_{};
};
