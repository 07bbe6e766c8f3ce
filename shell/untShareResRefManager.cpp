/*
 * Hands out windows by class name and counts the live ones. GetRes looks a name up, and on a miss
 * creates the window through the class registry and registers it with AddRes; the window's
 * destruction comes back through Notification, which calls RemoveRes. FResList and FRefCells run
 * in parallel, entry i of one belonging to cell i of the other, so both must grow and shrink
 * together.
 */
#include "shell/untShareResRefManager.h"

#include "platform/rtl/Text.h"
#include "platform/vcl/Application.h"
#include "platform/vcl/Forms.h"
#include "shell/untClassRegist.h"
#include "shell/untObjectFactory.h"

QS_IMPLEMENT_COMPONENT(TResRefManager, TComponent, {})

namespace {
// String resource 65520.
constexpr const char* SClassNotRegistered = "类%s没有进行注册或不存在！";

void ReportToApplication(TObject* Sender) {
  if (Application) Application->HandleException(Sender);
}
}  // namespace

TObjRefInfo::TObjRefInfo(IResRefManager* Manager) : RefManager(Manager) { RefManager->_AddRef(); }

void TObjRefInfo::ClearRefManager() {
  IResRefManager* manager = RefManager;
  // Cleared before the release, since _Release may run OnAllReleased and a later call must find
  // nothing left to release.
  RefManager = nullptr;
  if (manager) manager->_Release();
}

TResRefManager::TResRefManager(TComponent* AOwner)
    : TComponent(AOwner), FResList(New<TObjectStringList>()) {}

TResRefManager::~TResRefManager() = default;

int32_t TResRefManager::QueryInterface(const TGUID& Iid, void** Obj) {
  if (IsEqualGUID(Iid, IID_IResRefManager) || IsEqualGUID(Iid, IID_IUnknown)) {
    *Obj = static_cast<IResRefManager*>(this);
    // A successful query counts as a reference like a window's, so the caller has to match it with
    // a _Release.
    _AddRef();
    return S_OK;
  }
  *Obj = nullptr;
  return E_NOINTERFACE;
}

int32_t TResRefManager::_AddRef() { return InterlockedIncrement(FRefCount); }

int32_t TResRefManager::_Release() {
  const int32_t count = InterlockedDecrement(FRefCount);
  if (count == 0 && OnAllReleased) OnAllReleased(this);
  return count;
}

void TResRefManager::AddRes(TComponent* Obj) {
  if (!Obj) return;
  FResList->AddObject(Obj->ClassName(), Obj);
  FRefCells.push_back(std::make_unique<TObjRefInfo>(this));
  // Asks Obj to announce its destruction, which is what later brings Notification here to drop the
  // entry.
  Obj->FreeNotification(this);
}

void TResRefManager::RemoveRes(const std::string& ClassName) {
  const int position = FResList->IndexOf(ClassName);
  if (position < 0) return;
  // The cell and the entry go even when the release hook raises, so that no
  // entry outlives its window.
  auto drop = [this, position] {
    FRefCells.erase(FRefCells.begin() + position);
    FResList->Delete(position);
  };
  try {
    FRefCells[static_cast<size_t>(position)]->ClearRefManager();
  } catch (...) {
    drop();
    throw;
  }
  drop();
}

TComponent* TResRefManager::FindRes(const std::string& ClassName) {
  const int position = FResList->IndexOf(ClassName);
  // Only components are ever registered.
  return position < 0 ? nullptr : static_cast<TComponent*>(FResList->GetObject(position));
}

TComponent* TResRefManager::GetRes(const std::string& ClassName, bool FireEvents) {
  TComponent* Obj = nullptr;
  try {
    Obj = FindRes(ClassName);
    // A window in mid-destruction counts as absent and a second entry of the same name is
    // appended; the dying window's opRemove then drops the first entry, its own.
    if (Obj && Obj->HasState(csDestroying)) Obj = nullptr;
    if (Obj) {
      if (FireEvents && OnExisting) OnExisting(this, Obj);
      return Obj;
    }
    const TClass* windowClass = FindPlugInClass(ClassName);
    if (!windowClass) throw TExceptResRefManager(Format(SClassNotRegistered, ClassName));
    bool Allow = true;
    if (FireEvents && OnBeforeCreate) OnBeforeCreate(this, ClassName, Allow);
    if (!Allow) return nullptr;
    Obj = TObjectFactory::CreateComponent(Application, windowClass);
    AddRes(Obj);
    if (FireEvents && OnAfterCreate) OnAfterCreate(this, Obj);
  } catch (...) {
    ReportToApplication(this);
  }
  // Reached after success or a reported failure: Obj is null if creation failed, but a window
  // whose OnAfterCreate or OnExisting raised is still returned.
  return Obj;
}

void TResRefManager::Notification(TComponent* AComponent, TOperation Operation) {
  inherited::Notification(AComponent, Operation);
  if (!AComponent || Operation != TOperation::opRemove) return;
  const std::string name = AComponent->ClassName();
  if (!FindRes(name)) return;
  // Runs inside the window's destruction: nothing may escape from here.
  try {
    RemoveRes(name);
  } catch (...) {
    ReportToApplication(this);
  }
}
