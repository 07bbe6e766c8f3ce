/*
 * Hands out connections by name, creating one when a name is first asked for. Connections made
 * that way are also entered in FCreated, which the destructor frees; those a caller registers are
 * merely listed.
 */
#include "data/untDataBase.h"

#include <algorithm>
#include <utility>

#include "platform/rtl/Text.h"

QS_IMPLEMENT_COMPONENT(TDbManager, TComponent, {})

namespace {
// String resource 65444.
constexpr char kSConnectionExists[] = "一个名为%s的TAdoConn对象已经存在！";
}  // namespace

TDbManager::TDbManager(TComponent* owner)
    : TComponent(owner), FConnections(New<TObjectStringList>()) {}

TDbManager::~TDbManager() {
  // The free-notification links went in BeforeDestruction, so the list is
  // taken over first.
  for (TAdoConn* conn : std::exchange(FCreated, {})) TObject::Free(conn);
}

int TDbManager::IndexOfConnection(const std::string& Name) { return FConnections->IndexOf(Name); }

void TDbManager::AddConnection(TAdoConn* Conn, const std::string& Name) {
  if (IndexOfConnection(Name) >= 0) throw TExceptDbManager(Format(kSConnectionExists, Name));
  // Makes Conn report its destruction to Notification, without which the list would keep a
  // dangling pointer.
  Conn->FreeNotification(this);
  FConnections->AddObject(Name, Conn);
}

TAdoConn* TDbManager::NewConnection(TComponent* Owner) {
  TAdoConn* conn = New<TAdoConn>(Owner);
  conn->SetLoginPrompt(FLoginPrompt);
  conn->SetConnectionString(FConnectionString);
  return conn;
}

TAdoConn* TDbManager::GetConnection(const std::string& Name) {
  const int index = IndexOfConnection(Name);
  if (index >= 0) return static_cast<TAdoConn*>(FConnections->GetObject(index));
  // Made without an owner, so the entry in FCreated is what gets it freed.
  TAdoConn* conn = NewConnection(nullptr);
  FCreated.push_back(conn);
  AddConnection(conn, Name);
  return conn;
}

void TDbManager::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  if (operation != TOperation::opRemove) return;
  FCreated.erase(std::remove(FCreated.begin(), FCreated.end(), component), FCreated.end());
  FConnections->Lock();
  // Runs backwards because Delete shifts later entries down, and does not stop at a match since
  // one connection may be registered under several names.
  for (int i = FConnections->Count() - 1; i >= 0; --i)
    if (FConnections->GetObject(i) == component) FConnections->Delete(i);
  FConnections->Unlock();
}
