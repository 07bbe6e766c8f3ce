#include "platform/db/ADOQuery.h"

#include "platform/db/ConnectionReference.h"
#include "platform/db/SqliteEngine.h"
#include "platform/rtl/Exceptions.h"

QS_IMPLEMENT_COMPONENT(TADOQuery, TDataSet, {})

TADOQuery::TADOQuery(TComponent* owner) : TDataSet(owner), sql_(New<TStringList>()) {}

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
  ForgetRemovedConnection(connection_, component, operation);
}

void TADOQuery::OpenCursor(TRecordBuffer& buffer) {
  TADOConnection& connection = RequireConnection(connection_);
  std::lock_guard<std::recursive_mutex> guard(connection.HandleMutex());
  sqlite3* db = connection.Handle();
  TSqliteLock lock(db);
  TSqliteStatement statement(db, sql_->Text());
  if (statement.ColumnCount() == 0)
    throw EDatabaseError("CommandText does not return a result set");
  buffer.Load(statement);
}
