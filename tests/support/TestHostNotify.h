// The host's notification object for tests: records every PlugInReleased.
#pragma once

#include <cstdint>
#include <vector>

#include "shell/HostRecords.h"

class TTestHostNotify final : public IHostNotify {
 public:
  int32_t QueryInterface(const TGUID& Iid, void** Obj) override;
  int32_t _AddRef() override { return 1; }
  int32_t _Release() override { return 1; }
  void PlugInReleased(int32_t Handle) override { Released.push_back(Handle); }

  // The handles PlugInReleased was called with, in order.
  std::vector<int32_t> Released;
};
