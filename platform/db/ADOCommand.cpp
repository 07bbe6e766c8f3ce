/*
 * Passes the stored text on to a borrowed connection. RelinkConnection and Notification keep that
 * pointer either null or registered for removal, so Execute has only null to check for.
 */
#include "platform/db/ADOCommand.h"

#include "platform/db/ConnectionReference.h"

QS_IMPLEMENT_COMPONENT(TADOCommand, TComponent, {})

TADOCommand::TADOCommand(TComponent* owner) : TComponent(owner) {}

void TADOCommand::SetConnection(TADOConnection* value) {
  RelinkConnection(*this, connection_, value);
}

int TADOCommand::Execute() { return RequireConnection(connection_).Execute(commandText_); }

void TADOCommand::Notification(TComponent* component, TOperation operation) {
  inherited::Notification(component, operation);
  ForgetRemovedConnection(connection_, component, operation);
}
