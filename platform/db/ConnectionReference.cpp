#include "platform/db/ConnectionReference.h"

#include "platform/rtl/Exceptions.h"

void RelinkConnection(TComponent& holder, TADOConnection*& slot, TADOConnection* value) {
  if (slot == value) return;
  if (slot) slot->RemoveFreeNotification(&holder);
  slot = value;
  if (slot) slot->FreeNotification(&holder);
}

TADOConnection& RequireConnection(TADOConnection* slot) {
  if (!slot) throw EDatabaseError("Missing Connection");
  return *slot;
}
