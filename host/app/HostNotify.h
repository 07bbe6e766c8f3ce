// The host's notification object: the plug-in tells it when its last window
// has gone.
#pragma once

#include <cstdint>
#include <functional>

#include "shell/HostRecords.h"

class THostNotify final : public IHostNotify {
 public:
  int32_t QueryInterface(const TGUID& Iid, void** Obj) override;
  // The host keeps the object for its whole run: no counting.
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }
  void PlugInReleased(int32_t Handle) override;

  // Whether every window the plug-in made has gone since the last window
  // was opened.
  bool Released() const { return released_; }
  void WindowOpened() { released_ = false; }

 private:
  bool released_ = true;
};
