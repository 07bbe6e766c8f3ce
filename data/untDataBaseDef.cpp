#include "data/untDataBaseDef.h"

#include "data/untDataBase.h"
#include "shell/untPlugInEntry.h"

namespace {
constexpr char kDefConnectionName[] = "Def";
}  // namespace

TAdoConn* GetDefConnection() { return HostContext->DbManager->GetConnection(kDefConnectionName); }

bool ExecDefSQL(const std::string& SQL) {
  try {
    ExecSQL(GetDefConnection(), SQL);
    return true;
  } catch (...) {
    return false;
  }
}

bool OpenDefQuery(const std::string& SQL, IARQueryPtr& Query) {
  try {
    IARQueryPtr opened;
    OpenQuery(GetDefConnection(), SQL, opened);
    Query = std::move(opened);
    return true;
  } catch (...) {
    return false;
  }
}

bool BeginDefTrans() {
  if (GetDefConnection()->InTransaction()) return false;
  GetDefConnection()->BeginTrans();
  return true;
}

void CommitDefTrans() { GetDefConnection()->CommitTrans(); }

void RollbackDefTrans() { GetDefConnection()->RollbackTrans(); }

bool InDefTrans() { return GetDefConnection()->InTransaction(); }
