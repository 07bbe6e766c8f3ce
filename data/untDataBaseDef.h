// The helpers through which the windows and controls reach the database:
// each works on the connection "Def" of the host's connection manager
// (HostContext->DbManager), looked up afresh on every call.
#pragma once

#include <string>

#include "data/untDataBaseConn.h"
#include "data/untDataBaseQuery.h"

// Raises whatever the manager raises, and EInvalidOperation while the host
// context holds no manager.
TAdoConn* GetDefConnection();
// True when the statement ran; every failure becomes False, silently.
bool ExecDefSQL(const std::string& SQL);
// True: Query holds the only reference to the new open query. False on any
// failure, with Query left exactly as it was. A forward-only query reads
// its rows one at a time as it moves (a failure to read a later row is
// raised by its Next).
bool OpenDefQuery(const std::string& SQL, IARQueryPtr& Query,
                  TCursorKind Cursor = TCursorKind::Static);
// False, doing nothing, when "Def" is in a transaction already; otherwise
// begins one and gives True. Errors of beginning go on.
bool BeginDefTrans();
void CommitDefTrans();
void RollbackDefTrans();
bool InDefTrans();
