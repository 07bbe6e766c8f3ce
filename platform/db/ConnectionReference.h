// The link a command or dataset keeps to its connection: set with free
// notification, so that the holder drops the reference when the connection
// is destroyed.
#pragma once

#include "platform/db/ADOConnection.h"

// Points `slot` of `holder` at `value`, moving the free notification.
void RelinkConnection(TComponent& holder, TADOConnection*& slot, TADOConnection* value);
// Clears `slot` when the notification says its connection is going away.
void ForgetRemovedConnection(TADOConnection*& slot, TComponent* component, TOperation operation);
// The connection of `slot`; raises EDatabaseError "Missing Connection" when
// there is none.
TADOConnection& RequireConnection(TADOConnection* slot);
