// TADOCommand: runs one statement that returns nothing the caller reads.
#pragma once

#include <string>

#include "platform/vcl/Components.h"

class TADOConnection;

class TADOCommand : public TComponent {
  QS_CLASS(TADOCommand, TComponent)

 public:
  explicit TADOCommand(TComponent* owner);

  TADOConnection* Connection() const { return connection_; }
  void SetConnection(TADOConnection* value);
  const std::string& CommandText() const { return commandText_; }
  void SetCommandText(const std::string& value) { commandText_ = value; }

  // Runs CommandText on Connection, discarding rows; the rows it changed.
  // Raises EDatabaseError without a connection or when the engine fails.
  int Execute();

 protected:
  void Notification(TComponent* component, TOperation operation) override;

 private:
  TADOConnection* connection_ = nullptr;
  std::string commandText_;
};
