/*
 * Refuses every interface asked for, clearing the caller's pointer first.
 */
#include "TestHostNotify.h"

int32_t TTestHostNotify::QueryInterface(const TGUID&, void** Obj) {
  *Obj = nullptr;
  return E_NOINTERFACE;
}
