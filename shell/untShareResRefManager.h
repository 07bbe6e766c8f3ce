// TResRefManager: keeps at most one live window per window class. Asked for a
// class name it hands back the live window of that class, or creates one
// through the class registry and the component factory, registers it and lets
// the hooks show it. Every registered window holds one reference to the
// manager's interface; when the count returns to zero OnAllReleased runs.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Components.h"
#include "shell/untIShareResRefManager.h"
#include "shell/untObjectStringList.h"

class TResRefManager;

// Hooks are plain procedures; Sender is always the manager.
using TResAllReleasedHook = void (*)(TResRefManager* Sender);
using TResBeforeCreateHook = void (*)(TResRefManager* Sender, const std::string& ClassName,
                                      bool& Allow);
using TResObjectHook = void (*)(TResRefManager* Sender, TComponent* Obj);

QS_DECLARE_EXCEPTION(TExceptResRefManager, Exception);

// One registered window's counted reference to the manager.
struct TObjRefInfo {
  explicit TObjRefInfo(IResRefManager* Manager);
  // Drops the reference (the manager may run OnAllReleased here).
  void ClearRefManager();

  IResRefManager* RefManager;
};

class TResRefManager : public TComponent, public IResRefManager {
  QS_CLASS(TResRefManager, TComponent)

 public:
  explicit TResRefManager(TComponent* AOwner);

  int32_t QueryInterface(const TGUID& Iid, void** Obj) override;
  int32_t _AddRef() override;
  // Never frees the manager.
  int32_t _Release() override;
  // Appends an entry under Obj's class name, even when the name is there.
  void AddRes(TComponent* Obj) override;
  // Unregisters the first entry of that name; an unknown name does nothing.
  void RemoveRes(const std::string& ClassName) override;
  // The live window of that class, or a new one; nullptr when none could be
  // had. Failures go to the application's HandleException.
  TComponent* GetRes(const std::string& ClassName, bool FireEvents) override;
  TComponent* FindRes(const std::string& ClassName) override;

  int32_t RefCount() const { return FRefCount; }

  TResAllReleasedHook OnAllReleased = nullptr;
  TResBeforeCreateHook OnBeforeCreate = nullptr;
  TResObjectHook OnAfterCreate = nullptr;
  TResObjectHook OnExisting = nullptr;

 protected:
  // Destroying the manager neither frees the windows nor runs a hook.
  ~TResRefManager() override;
  void Notification(TComponent* AComponent, TOperation Operation) override;

 private:
  int32_t FRefCount = 0;
  std::vector<std::unique_ptr<TObjRefInfo>> FRefCells;
  TOwned<TObjectStringList> FResList;
};
