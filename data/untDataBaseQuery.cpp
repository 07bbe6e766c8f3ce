/*
 * Implements the reference counting of queries and the routines that run statements. The count
 * starts at zero, so the first IARQueryPtr over a query becomes its owner, and the release that
 * returns the count to zero frees it.
 */
#include "data/untDataBaseQuery.h"

#include "platform/db/ADOCommand.h"
#include "platform/rtl/SyncObjs.h"

QS_IMPLEMENT_COMPONENT(TARQuery, TADOQuery, {})

TARQuery::TARQuery(TComponent* owner) : TADOQuery(owner) {}

int32_t TARQuery::QueryInterface(const TGUID& Iid, void** Obj) {
  if (!IsEqualGUID(Iid, IID_IARQuery) && !IsEqualGUID(Iid, IID_IUnknown)) {
    if (Obj) *Obj = nullptr;
    return E_NOINTERFACE;
  }
  _AddRef();
  if (Obj) *Obj = static_cast<IARQuery*>(this);
  return S_OK;
}

int32_t TARQuery::_AddRef() { return InterlockedIncrement(FRefCount); }

int32_t TARQuery::_Release() {
  const int32_t count = InterlockedDecrement(FRefCount);
  if (count == 0 && !FDestroying) TObject::Free(this);
  return count;
}

void TARQuery::BeforeDestruction() {
  // Set before the inherited teardown, so a handle taken and dropped meanwhile cannot free the
  // query a second time.
  FDestroying = true;
  inherited::BeforeDestruction();
}

void OpenQuery(TAdoConn* Conn, const std::string& SQL, IARQueryPtr& Query, TCursorKind Cursor) {
  Query.Reset();
  // Held by a handle from the start, so a failure below frees it.
  TARQuery* query = New<TARQuery>(nullptr);
  IARQueryPtr opened(query);
  query->SetSQLText(SQL);
  query->SetConnection(Conn);
  query->SetCursorKind(Cursor);
  query->Open();
  Query = std::move(opened);
}

void ExecSQL(TAdoConn* Conn, const std::string& SQL) {
  TOwned<TADOCommand> command(New<TADOCommand>(nullptr));
  command->SetConnection(Conn);
  command->SetCommandText(SQL);
  command->Execute();
}

void ReleaseARQuery(TARQuery* Query) {
  if (!Query) return;
  // The handle's scope does the work: a count of 0 goes to 1 and back, which frees the query,
  // while 2 goes to 3 and back and leaves it.
  IARQueryPtr probe(Query);
}
