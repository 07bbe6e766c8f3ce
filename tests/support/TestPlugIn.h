// The plug-in's units started in-process, as the library's load routine starts
// them, with the window units a test names; stopped again on destruction.
// Declare it before a TTestHost, so that the host's windows are gone before
// the units stop.
#pragma once

#include <initializer_list>

#include "shell/untPlugInUnits.h"

class TTestPlugIn {
 public:
  explicit TTestPlugIn(std::initializer_list<TUnitInitialiser> windowUnits = {});
  ~TTestPlugIn();
  TTestPlugIn(const TTestPlugIn&) = delete;
  TTestPlugIn& operator=(const TTestPlugIn&) = delete;
};
