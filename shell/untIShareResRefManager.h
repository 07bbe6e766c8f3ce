// IResRefManager: the interface of the window reference manager. Its
// reference count is the number of registered windows.
#pragma once

#include <cstdint>
#include <string>

#include "shell/HostRecords.h"

class TComponent;

// {20D5590E-F0A5-4F46-81F0-5C62D2F30F38}
inline constexpr TGUID IID_IResRefManager = {
    0x20D5590E, 0xF0A5, 0x4F46, {0x81, 0xF0, 0x5C, 0x62, 0xD2, 0xF3, 0x0F, 0x38}};
class IResRefManager {
 public:
  // S_OK with a new reference in *Obj when the interface is supported,
  // otherwise E_NOINTERFACE with *Obj nil.
  virtual int32_t QueryInterface(const TGUID& Iid, void** Obj) = 0;
  virtual int32_t _AddRef() = 0;
  virtual int32_t _Release() = 0;
  virtual void AddRes(TComponent* Obj) = 0;
  virtual void RemoveRes(const std::string& ClassName) = 0;
  virtual TComponent* GetRes(const std::string& ClassName, bool FireEvents) = 0;
  virtual TComponent* FindRes(const std::string& ClassName) = 0;

 protected:
  ~IResRefManager() = default;
};
