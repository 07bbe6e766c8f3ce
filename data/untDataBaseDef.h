// The helpers through which the windows and controls reach the database:
// each works on the connection "Def" of the host's connection manager
// (HostContext->DbManager), looked up afresh on every call.
#pragma once

#include <optional>
#include <string>

#include "data/untDataBaseConn.h"
#include "data/untDataBaseQuery.h"
#include "platform/db/DatabaseFailure.h"

// Raises whatever the manager raises, and EInvalidOperation while the host
// context holds no manager.
TAdoConn* GetDefConnection();
// True when the statement ran; every failure becomes False without a
// message, and LastDefFailure tells its kind.
bool ExecDefSQL(const std::string& SQL);
// True: Query holds the only reference to the new open query. False on any
// failure, with Query left exactly as it was and the failure's kind kept
// for LastDefFailure. A forward-only query reads its rows one at a time as
// it moves (a failure to read a later row is raised by its Next).
bool OpenDefQuery(const std::string& SQL, IARQueryPtr& Query,
                  TCursorKind Cursor = TCursorKind::Static);
// False, doing nothing, when "Def" is in a transaction already; otherwise
// begins one and gives True. Errors of beginning go on.
bool BeginDefTrans();
void CommitDefTrans();
void RollbackDefTrans();
bool InDefTrans();
// The kind of the last failure that ExecDefSQL or OpenDefQuery turned into
// False since ClearLastDefFailure; none when there was none. So a caller
// that only sees False can still tell the user why.
std::optional<TDbFailure> LastDefFailure();
void ClearLastDefFailure();
// Keeps the kind of the failure being handled (call it inside a catch
// block) for LastDefFailure, as the helpers keep a failure they turn into
// False: for a reader of an opened query's rows that swallows the failure
// to read a later row.
void NoteDefFailure();
