// TADOQuery: a dataset holding the rows of one SQL statement on a connection.
#pragma once

#include <memory>
#include <string>

#include "platform/db/DataSet.h"
#include "platform/rtl/Lists.h"

class TADOConnection;
class TSqliteStatement;

class TADOQuery : public TDataSet {
  QS_CLASS(TADOQuery, TDataSet)

 public:
  explicit TADOQuery(TComponent* owner);
  ~TADOQuery() override;

  TADOConnection* Connection() const { return connection_; }
  void SetConnection(TADOConnection* value);
  // The statement, as lines; Open runs their text.
  TStringList* SQL() const { return sql_.get(); }
  // Closes the query and replaces the statement by one text.
  void SetSQLText(const std::string& text);

 protected:
  void Notification(TComponent* component, TOperation operation) override;
  // Connects when needed. Raises EDatabaseError without a connection, for a
  // statement that returns no result set (it is not run) and when the
  // engine fails.
  void OpenCursor(TRecordBuffer& buffer) override;
  bool FetchRow(TRecordBuffer& buffer) override;
  void CloseCursor() override;

 private:
  TADOConnection* connection_ = nullptr;
  TOwned<TStringList> sql_;
  // The statement of an open forward-only cursor.
  std::unique_ptr<TSqliteStatement> cursor_;
};
