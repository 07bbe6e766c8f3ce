/*
 * Pairs a stored connection pointer with a free notification to its holder, whose Notification
 * passes the removal to ForgetRemovedConnection; RequireConnection then finds null instead of a
 * destroyed object.
 */
#include "platform/db/ConnectionReference.h"

#include "platform/rtl/Exceptions.h"

void RelinkConnection(TComponent& holder, TADOConnection*& slot, TADOConnection* value) {
  if (slot == value) return;
  if (slot) slot->RemoveFreeNotification(&holder);
  slot = value;
  if (slot) slot->FreeNotification(&holder);
}

void ForgetRemovedConnection(TADOConnection*& slot, TComponent* component, TOperation operation) {
  if (operation == TOperation::opRemove && component == slot) slot = nullptr;
}

TADOConnection& RequireConnection(TADOConnection* slot) {
  if (!slot) throw EDatabaseError("Missing Connection");
  return *slot;
}
