// The host's side of a plug-in call: the connection manager with "Def" open
// on the database, the logged-in user and unit read from it, the system
// options from the command line, and the records that reach the plug-in
// (shell/HostRecords.h), alive at the same addresses for the whole run.
#pragma once

#include <memory>
#include <string>

#include "data/untDataBase.h"
#include "host/app/HostItemList.h"
#include "host/app/HostNotify.h"
#include "host/app/HostOptions.h"
#include "shell/HostRecords.h"

class TApplication;
class TScreen;

struct THostLogin {
  int Year = 0;
  std::string UnitCode;
  std::string UnitName;
  int UnitClass = 0;
  std::string UserId;
  std::string UserName;
  std::string BureauId;
};

class THostSession {
 public:
  static constexpr int32_t kPlugInHandle = 1;

  // Raises THostStartError when "Def" does not open, the unit or the user
  // is not in the database, or it holds no quotas of the chosen year (or of
  // any year, when none is chosen).
  THostSession(const THostOptions& options, const std::string& databasePath,
               TApplication* application, TScreen* screen);
  ~THostSession();
  THostSession(const THostSession&) = delete;
  THostSession& operator=(const THostSession&) = delete;

  TPlugInCallRecord* CallRecord() { return &callRecord_; }
  // What the plug-in wrote into its information record (empty before the
  // first call).
  const TPlugInInfo& Info() const { return info_; }
  THostNotify& Notify() { return notify_; }
  const THostLogin& Login() const { return login_; }

 private:
  void ReadLogin(const THostOptions& options);
  void SetOptions(const THostOptions& options);

  TOwned<TDbManager> manager_;
  TAdoConn* def_ = nullptr;
  THostLogin login_;
  std::unique_ptr<THostValueList> userInfo_;
  std::unique_ptr<THostValueList> unitInfo_;
  TSysOptions options_{};
  THostContext context_{};
  TPlugInInfo info_{};
  THostNotify notify_;
  TPlugInCallRecord callRecord_{};
};
