/*
 * Refuses every interface query and notes when the plug-in reports release.
 */
#include "host/app/HostNotify.h"

int32_t THostNotify::QueryInterface(const TGUID& Iid, void** Obj) {
  if (Obj) *Obj = nullptr;
  return E_NOINTERFACE;
}

void THostNotify::PlugInReleased(int32_t Handle) { released_ = true; }
