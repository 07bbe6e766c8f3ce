// The plug-in library, loaded with dlopen for the host's lifetime.
#pragma once

#include <cstdint>
#include <string>

#include "shell/HostRecords.h"

class THostPlugIn {
 public:
  // Raises THostStartError when the library does not load or does not
  // export ShowPlugInWindow.
  explicit THostPlugIn(const std::string& path);
  ~THostPlugIn();
  THostPlugIn(const THostPlugIn&) = delete;
  THostPlugIn& operator=(const THostPlugIn&) = delete;

  int32_t ShowPlugInWindow(const char* className, TPlugInCallRecord* record) const;
  // Keeps the library loaded at exit (a window of it may still exist).
  void KeepLoaded() { keepLoaded_ = true; }

 private:
  using TShowPlugInWindow = int32_t (*)(const char*, TPlugInCallRecord*);
  void* library_;
  TShowPlugInWindow show_ = nullptr;
  bool keepLoaded_ = false;
};
