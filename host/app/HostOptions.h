// The host's command line.
#pragma once

#include <optional>
#include <string>
#include <vector>

struct THostOptions {
  // Empty: the demo database in the user's data folder, made on first run.
  std::string DatabasePath;
  // None: the latest budget year of the database.
  std::optional<int> Year;
  // Empty: the database's first unit with a six-character code.
  std::string UnitCode;
  // Empty: the first user of the unit.
  std::string UserId;
  // System options, as the host keeps them: "0" or "1".
  std::string BureauFlag = "1";
  std::string PleaFlag = "0";
  std::string StatusFlag = "1";
  std::string ConfirmDeleteFlag = "1";
  int BureauSource = 0;
  int DefaultBType = 0;
  // Empty: libQuotaScoper.so beside the executable.
  std::string PlugInPath;
  bool Offscreen = false;
  // Set: open the window, save a picture of the frame there and exit.
  std::string ScreenshotPath;
  bool Help = false;
};

// Reads "--name value" and "--name=value" options. Raises THostStartError
// naming the option for an unknown one, a missing value, a value out of
// range, or --offscreen without --screenshot.
THostOptions ParseHostOptions(const std::vector<std::string>& args);
// The text --help prints.
std::string HostUsage();
