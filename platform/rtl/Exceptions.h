// The exception kinds of the runtime library. Every failure the platform
// reports is an Exception carrying a message in the system's 8-bit text.
#pragma once

#include <stdexcept>
#include <string>

class Exception : public std::exception {
 public:
  explicit Exception(std::string message) : message_(std::move(message)) {}
  const std::string& Message() const { return message_; }
  const char* what() const noexcept override { return message_.c_str(); }

 private:
  std::string message_;
};

// Declares an exception kind that only renames its parent.
#define QS_DECLARE_EXCEPTION(Name, Parent) \
  class Name : public Parent {             \
   public:                                 \
    using Parent::Parent;                  \
  }

QS_DECLARE_EXCEPTION(EConvertError, Exception);  // text that is no number, bad date
QS_DECLARE_EXCEPTION(EListError, Exception);     // a list position outside the list
QS_DECLARE_EXCEPTION(EVariantError, Exception);  // a variant that cannot convert
QS_DECLARE_EXCEPTION(EFilerError, Exception);    // class registration and resources
QS_DECLARE_EXCEPTION(EInvalidOperation, Exception);
QS_DECLARE_EXCEPTION(EOutOfResources, Exception);
QS_DECLARE_EXCEPTION(EOverflow, Exception);  // a value outside the range of its type

// The database's failures. ErrorCode is the engine's primary result code
// when the engine failed (busy, full, damaged file...), 0 when the database
// layer itself refused (no connection, no transaction running...).
class EDatabaseError : public Exception {
 public:
  explicit EDatabaseError(std::string message, int errorCode = 0)
      : Exception(std::move(message)), errorCode_(errorCode) {}
  int ErrorCode() const { return errorCode_; }

 private:
  int errorCode_;
};
