/*
 * Supplies TDataSet with rows by running the SQL text on a borrowed connection. A static cursor is
 * read whole into the buffer and its statement is gone when OpenCursor returns. A forward-only
 * cursor keeps its statement in cursor_, where each FetchRow loads one more row until CloseCursor
 * finalises it.
 */
#include "platform/db/ADOQuery.h"

#include "platform/db/ConnectionReference.h"
#include "platform/db/SqliteEngine.h"
#include "platform/rtl/Exceptions.h"

QS_IMPLEMENT_COMPONENT(TADOQuery, TDataSet, {})

TADOQuery::TADOQuery(TComponent* owner) : TDataSet(owner), sql_(New<TStringList>()) {}

// Needed here because a base class destructor could no longer reach this class's CloseCursor.
TADOQuery::~TADOQuery() { Close(); }

void TADOQuery::SetConnection(TADOConnection* value) {
  RelinkConnection(*this, connection_, value);
}

void TADOQuery::SetSQLText(const std::string& text) {
  Close();
  sql_->Clear();
  sql_->Add(text);
}

void TADOQuery::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  // A forward-only cursor's statement goes before its connection does; the
  // rows read so far stay.
  if (operation == TOperation::opRemove && component == connection_) CloseCursor();
  // Comes after CloseCursor, which still needs connection_ to lock its mutex.
  ForgetRemovedConnection(connection_, component, operation);
}

void TADOQuery::OpenCursor(TRecordBuffer& buffer) {
  TADOConnection& connection = RequireConnection(connection_);
  std::lock_guard<std::recursive_mutex> guard(connection.HandleMutex());
  sqlite3* db = connection.Handle();
  TSqliteLock lock(db);
  // Declared after both locks, so a statement that is not kept is finalised before they are
  // released, also when loading throws.
  auto statement = std::make_unique<TSqliteStatement>(db, sql_->Text());
  if (statement->ColumnCount() == 0)
    throw EDatabaseError("CommandText does not return a result set");
  if (CursorKind() == TCursorKind::Static) {
    buffer.Load(*statement);
    return;
  }
  buffer.Start(*statement);
  cursor_ = std::move(statement);
  // The first row is read now because TDataSet::Open calls First right afterwards, which sets Eof
  // from the buffer's row count.
  buffer.LoadNext(*cursor_);
}

bool TADOQuery::FetchRow(TRecordBuffer& buffer) {
  // After the connection has been destroyed the cursor is gone too, so Next reaches Eof here
  // instead of raising "Missing Connection".
  if (!cursor_) return false;
  TADOConnection& connection = RequireConnection(connection_);
  std::lock_guard<std::recursive_mutex> guard(connection.HandleMutex());
  TSqliteLock lock(connection.Handle());
  return buffer.LoadNext(*cursor_);
}

void TADOQuery::CloseCursor() {
  if (!cursor_) return;
  // Finalised under the connection's lock, as it was stepped.
  std::unique_lock<std::recursive_mutex> guard;
  if (connection_) guard = std::unique_lock<std::recursive_mutex>(connection_->HandleMutex());
  cursor_.reset();
}
