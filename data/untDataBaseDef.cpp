#include "data/untDataBaseDef.h"

#include "data/untDataBase.h"
#include "data/untDataBaseError.h"
#include "platform/rtl/Exceptions.h"
#include "shell/untPlugInEntry.h"

namespace {
constexpr char kDefConnectionName[] = "Def";

// The kind of the last failure that ExecDefSQL or OpenDefQuery turned into
// False; the helpers run on the user-interface thread only.
std::optional<TDbFailure> lastDefFailure;
}  // namespace

TAdoConn* GetDefConnection() {
  // Before the host's first call there is no manager to ask; an exception
  // here keeps the Boolean helpers' promise of never failing hard.
  if (!HostContext || !HostContext->DbManager)
    throw EInvalidOperation("The host has given no connection manager");
  return HostContext->DbManager->GetConnection(kDefConnectionName);
}

bool ExecDefSQL(const std::string& SQL) {
  try {
    ExecSQL(GetDefConnection(), SQL);
    return true;
  } catch (...) {
    NoteDefFailure();
    return false;
  }
}

bool OpenDefQuery(const std::string& SQL, IARQueryPtr& Query, TCursorKind Cursor) {
  try {
    IARQueryPtr opened;
    OpenQuery(GetDefConnection(), SQL, opened, Cursor);
    Query = std::move(opened);
    return true;
  } catch (...) {
    NoteDefFailure();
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

std::optional<TDbFailure> LastDefFailure() { return lastDefFailure; }

void ClearLastDefFailure() { lastDefFailure.reset(); }

void NoteDefFailure() { lastDefFailure = DbFailureOfException(std::current_exception()); }
