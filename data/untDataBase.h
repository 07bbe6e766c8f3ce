// The database access unit: the host's connection manager TDbManager, and
// (through the headers below) the connection class TAdoConn, the counted
// query TARQuery and the helpers on the default connection "Def".
#pragma once

#include <string>
#include <vector>

#include "data/untDataBaseConn.h"
#include "data/untDataBaseQuery.h"
#include "platform/rtl/Exceptions.h"
#include "platform/vcl/Components.h"
#include "shell/untObjectStringList.h"

QS_DECLARE_EXCEPTION(TExceptDbManager, Exception);

// Owns the named connections of the host. Names compare without regard to
// letter case. A registered connection that is destroyed leaves the list;
// the connections GetConnection creates are freed with the manager.
class TDbManager : public TComponent {
  QS_CLASS(TDbManager, TComponent)

 public:
  explicit TDbManager(TComponent* owner);

  bool LoginPrompt() const { return FLoginPrompt; }
  void SetLoginPrompt(bool value) { FLoginPrompt = value; }
  const std::string& ConnectionString() const { return FConnectionString; }
  void SetConnectionString(const std::string& value) { FConnectionString = value; }
  TObjectStringList* Connections() const { return FConnections.get(); }

  // Position of Name in Connections, -1 when absent.
  int IndexOfConnection(const std::string& Name);
  // Raises TExceptDbManager "一个名为%s的TAdoConn对象已经存在！" when Name is
  // registered already; nothing changes then.
  void AddConnection(TAdoConn* Conn, const std::string& Name);
  // A new, closed, unregistered connection with the manager's LoginPrompt
  // and ConnectionString.
  TAdoConn* NewConnection(TComponent* Owner);
  // The connection registered under Name; when there is none, a new closed
  // one registered under Name. Never opens a connection.
  TAdoConn* GetConnection(const std::string& Name);

 protected:
  ~TDbManager() override;
  void Notification(TComponent* component, TOperation operation) override;

 private:
  bool FLoginPrompt = false;
  TOwned<TObjectStringList> FConnections;
  std::string FConnectionString;
  std::vector<TAdoConn*> FCreated;  // made by GetConnection, owned by nobody else
};

#include "data/untDataBaseDef.h"
